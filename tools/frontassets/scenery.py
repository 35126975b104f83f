"""Pictures of the battle scenery and weather: the chapter planes and strips "bCCNN.png", the
fog, dust, sunshine, rain, sand-storm and light pictures. The strip armature "b0121" is built
with the other armatures.

Every plane and strip is one window wide, so that a room is covered by whole copies of it.
"""

from . import images

CHAPTERS = [1, 2, 3, 4]
WINDOW_WIDTH, WINDOW_HEIGHT = 800, 480
# Plane number -> height: the sky fills the window, the nearer planes are lower hills.
PLANE_HEIGHTS = {1: WINDOW_HEIGHT, 2: 240, 3: 200, 4: 160}
# Foreground strips by chapter: chapter 1's first strip is the armature "b0121".
STRIP_PICTURES = {1: [22], 2: [21], 3: [21, 22], 4: [21, 22]}
STRIP_HEIGHTS = {21: 120, 22: 80}
STRIP_ARMATURE_PICTURE = "b0121.png"
STRIP_ARMATURE_HEIGHT = 120


def picture_name(chapter, number):
    return "b%02d%02d.png" % (chapter, number)


def register():
    for chapter in CHAPTERS:
        for plane, height in PLANE_HEIGHTS.items():
            images.need(picture_name(chapter, plane), WINDOW_WIDTH, height)
        for strip in STRIP_PICTURES[chapter]:
            images.need(picture_name(chapter, strip), WINDOW_WIDTH, STRIP_HEIGHTS[strip])
    for fog in ("b0111.png", "b0112.png"):
        images.need(fog, 400, 200, "shade", colour=(220, 220, 230))
    images.need("b0211.png", 300, 120, "shade", colour=(200, 170, 110))
    for sunshine in ("b0113.png", "b0311.png", "b0411.png"):
        images.need(sunshine, WINDOW_WIDTH, WINDOW_HEIGHT, "frame", colour=(255, 230, 140))
    images.need("rain.png", 80, 6, colour=(170, 190, 230))
    images.need("shali.png", WINDOW_WIDTH, WINDOW_HEIGHT, "shade", colour=(210, 170, 100))
    images.need("guang.png", 200, WINDOW_HEIGHT, "frame", colour=(255, 250, 220))
