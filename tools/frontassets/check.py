"""Checks the built content against the names the code looks up, before anything is written."""

from . import armatures, maps, names, screens, ui


def layout_problems(file_name, layout):
    problems = []
    tree = layout["root"]
    _, required = screens.SCREENS[file_name]
    for name, kind, tag in required:
        widget = ui.find(tree, name)
        if widget is None:
            problems.append("%s: no widget %s" % (file_name, name))
        elif widget["kind"] != kind:
            problems.append("%s: %s is a %s, not a %s" % (file_name, name, widget["kind"], kind))
        elif tag is not None and widget.get("tag") != tag:
            problems.append("%s: %s has tag %s, not %s" % (file_name, name, widget.get("tag"), tag))
    direct = {child["name"] for child in tree.get("children", [])}
    for name in screens.ROOT_CHILDREN.get(file_name, []):
        if name not in direct:
            problems.append("%s: %s must be a direct child of the root" % (file_name, name))
    return problems


def armature_problems(file_name, document):
    problems = []
    by_name = {entry["name"]: entry for entry in document["armatures"]}
    for armature_name, animations, bone_names, skins in armatures.REQUIRED[file_name]:
        entry = by_name.get(armature_name)
        if entry is None:
            problems.append("%s: no armature %s" % (file_name, armature_name))
            continue
        played = {a["name"]: a for a in entry["animations"]}
        bones = {b["name"]: b for b in entry["bones"]}
        for animation in animations:
            if animation not in played:
                problems.append("%s: %s has no animation %s" % (file_name, armature_name, animation))
        for animation in armatures.MUST_COMPLETE.get(armature_name, []):
            if animation in played and played[animation]["loop"]:
                problems.append("%s: %s must play once" % (file_name, animation))
        for bone in bone_names:
            if bone not in bones:
                problems.append("%s: %s has no bone %s" % (file_name, armature_name, bone))
        for bone, table in skins.items():
            if bones.get(bone, {}).get("displays") != table:
                problems.append("%s: bone %s of %s lacks its skins in order" % (file_name, bone, armature_name))
        for animation in entry["animations"]:
            for bone, keys in animation.get("boxes", {}).items():
                frames = [key[0] for key in keys]
                if (bone not in bones or any(len(key) != 5 or key[3] < 0 or key[4] < 0 for key in keys)
                        or frames != sorted(set(frames)) or not 0 <= frames[-1] < animation["frames"]):
                    problems.append("%s: boxes of %s in %s are malformed" % (file_name, bone, animation["name"]))
            for event in animation.get("events", []):
                if not 0 <= event["frame"] < animation["frames"] or event["bone"] not in bones:
                    problems.append("%s: event %s of %s is out of place" % (file_name, event["name"], animation["name"]))
    return problems


def town_problems():
    problems = []
    layers = {name: rows for name, rows, _ in maps.town_layers()}
    for name in ("base", "ladder", "block"):
        if name not in layers:
            problems.append("map0001.tmx: no layer %s" % name)
    keys = {gid: set(tile_keys) for gid, (_, tile_keys) in enumerate(maps.TOWN_TILES, start=1)}
    ground_row = layers["block"][maps.GROUND_ROW]
    if not all("ground" in keys.get(gid, set()) for gid in ground_row):
        problems.append("map0001.tmx: row %d of the block layer is not all ground" % maps.GROUND_ROW)
    for gid, tile_keys in keys.items():
        for key in tile_keys:
            if key not in names.MAP_OBJECT_NAME:
                problems.append("map0001.tmx: tile %d carries the unknown key %s" % (gid, key))
    if maps.TOWN_ROWS < 36 or maps.TOWN_COLUMNS * maps.TILE * 0.7 < 800:
        problems.append("map0001.tmx: the town map does not fill the window at scale 0.7")
    night = maps.night_decor()["root"]["children"]
    for tag in maps.STAR_TAGS:
        if not any(node["tag"] == tag and "armature" in node for node in night):
            problems.append("map0002.json: no star node %d with an armature" % tag)
    return problems
