/*
 * Builds a node around one armature and can outline that armature's named boxes. Creation fails as
 * a whole when the armature is missing, so debugDraw can use it without a null test.
 */
#include "enemy/NewEnemy.h"

#include "engine/platform/Log.h"

NewEnemy* NewEnemy::create() {
  NewEnemy* enemy = new NewEnemy();
  if (!enemy->newEnemyInit()) {
    delete enemy;
    return nullptr;
  }
  // Ownership passes to the autorelease pool, so a caller must add the node to a parent or retain
  // it.
  enemy->autorelease();
  return enemy;
}

bool NewEnemy::newEnemyInit() {
  armature = engine::Armature::create(ARMATURE_NAME);
  if (armature == nullptr) {
    engine::logWarning("NewEnemy: armature %s is not loaded", ARMATURE_NAME);
    return false;
  }
  armature->setPosition(0, 0);
  addChild(armature);
  return true;
}

void NewEnemy::debugDraw(engine::DrawList& list) const {
  const engine::AffineTransform toWorld = getNodeToWorldTransform();
  const engine::DrawTransform toDesign{toWorld.a, toWorld.b, toWorld.c, toWorld.d, toWorld.tx, toWorld.ty};
  for (const char* name : debugBoxBones) {
    const engine::Bone* bone = armature->getBone(name);
    if (bone == nullptr) continue;
    const engine::Rect box = bone->getDisplayBox();
    engine::DrawCommand outline;
    outline.kind = engine::DrawCommand::Kind::Outline;
    // The box's offset within the node applies first, then the node's own transform.
    outline.transform = engine::DrawTransform::translation(box.origin.x, box.origin.y).then(toDesign);
    outline.width = box.size.width;
    outline.height = box.size.height;
    outline.color = DEBUG_BOX_COLOR;
    outline.text = name;
    list.add(outline);
  }
}
