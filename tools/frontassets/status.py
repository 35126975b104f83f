"""Armatures of the battle's status nodes: the critical hit's hit-stop "at_slow", the auras
"bufflist" and the status marks "debuff".

The hit-stop's end wakes the fight, and a flame or an ice mark goes at the end of its animation,
so those play once; the auras and the stun stars repeat until their time is up.
"""

from .armatures import effect_set

AT_SLOW_ACTIONS = [("Animation1", False)]
BUFF_ACTIONS = [("buff1", True), ("front_buff0", True), ("back_buff0", True), ("back_buff1", True)]
DEBUFF_ACTIONS = [("stun", True), ("burn", False), ("freeze", False)]

STATUS_ARMATURES = {"at_slow": AT_SLOW_ACTIONS, "bufflist": BUFF_ACTIONS, "debuff": DEBUFF_ACTIONS}
# The hit-stop holds the fight for 0.15 s; the others use the effects' common length.
STATUS_FRAMES = {"at_slow": 9}


def armature_files():
    return {name + ".ExportJson": (lambda n=name, a=actions: effect_set(n, a, frames=STATUS_FRAMES.get(n, 40)))
            for name, actions in STATUS_ARMATURES.items()}


def required():
    return {name + ".ExportJson": [(name, [action for action, _ in actions], [], {})]
            for name, actions in STATUS_ARMATURES.items()}


def must_complete():
    return {name: [action for action, loops in actions if not loops] for name, actions in STATUS_ARMATURES.items()}
