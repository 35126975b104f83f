#pragma once
// The scene-graph node every visible thing derives from: a tree ordered by z, with a transform,
// colour and opacity, lifecycle hooks, timed actions, per-frame updates and timers.
//
// Children are kept in drawing order: z, then insertion order. A child removed from its parent
// is handed to the auto-release pool rather than released at once, so a node that removes
// itself (or an ancestor) from inside one of its callbacks stays valid until the frame ends.

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // What the drawer paints of the node's own content. Kinds with content of their own say so when
  // they are made; any other kind is worked out on its first draw and remembered.
  enum class DrawKind : uint8_t {
    Unknown,
    Nothing,
    Sprite,
    ColorLayer,
    Bone,
    SystemFontLabel,
    AtlasLabel,
    BitmapFontLabel,
    TileLayer,
  };

  static Node* create();
  ~Node() override;

  // --- Children. Adding a child that already has a parent, or an ancestor of this node, logs and
  // does nothing. A child keeps its z and tag unless they are given.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  // First direct child with the tag (tags may repeat), or null.
  Node* getChildByTag(int tag) const;
  // First direct child with the name, or null (case-sensitive).
  Node* getChildByName(const std::string& name) const;
  // In drawing order.
  const Vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // With cleanup the child's whole subtree loses its actions, timers, updates and touch
  // listeners. All of these are no-ops when the child is absent.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  // Moves the child among its siblings: it goes after the others of the same z.
  void reorderChild(Node* child, int localZOrder);
  void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // --- Geometry. Position is in the parent's space (y up); rotation in degrees, clockwise.
  virtual void setPosition(const Vec2& position) { position_ = position; }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  // Normalised: (0, 0) lower-left, (1, 1) upper-right of the content.
  virtual void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size) { contentSize_ = size; }
  const Size& getContentSize() const { return contentSize_; }
  // When set, the position names the lower-left corner rather than the anchor (scenes, layers);
  // the anchor stays the pivot for scale and rotation.
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  // Uniform scale sets both axes; a negative x scale mirrors.
  virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
  }
  // The x scale; meaningful as "the" scale when both axes agree.
  float getScale() const { return scaleX_; }
  virtual void setScaleX(float scaleX) { scaleX_ = scaleX; }
  float getScaleX() const { return scaleX_; }
  virtual void setScaleY(float scaleY) { scaleY_ = scaleY; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  // As above, with node points measured from the anchor point.
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  // The content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // --- Colour and opacity. The displayed value is this node's own one, multiplied by the
  // parent's displayed value when the parent cascades.
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- Lifecycle, propagated to descendants. Overrides call the base first.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions, timers, the update and touch listeners of the whole subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- Actions. The node runs an action from its start until it is done or stopped.
  // Returns the action, or null when it is null or already running somewhere.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- Per-frame update, called in the order the nodes asked for it (asking again changes
  // nothing) while the node is running and not paused.
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const;
  virtual void update(float dt);

  // --- Timers, keyed per node: scheduling a key again replaces its timer. `repeat` counts the
  // calls after the first, so the callback runs repeat + 1 times in total (REPEAT_FOREVER: until
  // unscheduled). The first call comes after `delaySeconds` when it is above zero, else after
  // one interval; an interval of 0 calls every frame. At most one call per timer per frame.
  void schedule(TimerCallback callback, float intervalSeconds, unsigned repeat, float delaySeconds,
                const std::string& key);
  void schedule(TimerCallback callback, float intervalSeconds, const std::string& key);
  void scheduleOnce(TimerCallback callback, float delaySeconds, const std::string& key);
  // Member-function timers, keyed by the member: `schedule(&GameLayer::tick, 0.5f)`.
  template <class T>
  void schedule(void (T::*method)(float), float intervalSeconds = 0, unsigned repeat = REPEAT_FOREVER,
                float delaySeconds = 0);
  template <class T>
  void scheduleOnce(void (T::*method)(float), float delaySeconds);
  template <class T>
  void unschedule(void (T::*method)(float));
  template <class T>
  bool isScheduled(void (T::*method)(float)) const;
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // --- Pausing this node alone: its update, timers and actions stop; children carry on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Whether its update, timers and actions run now: in a running scene and not paused.
  bool isActive() const { return running_ && !paused_; }

  // --- Drawing.
  DrawKind getDrawKind() const { return drawKind_; }
  // For the drawer, once it has worked out the kind of a node that did not say.
  void rememberDrawKind(DrawKind kind) const { drawKind_ = kind; }
  // Whether what this node holds is clipped to its box (scroll, list and page views).
  virtual bool clipsChildren() const { return false; }

 protected:
  Node() = default;
  explicit Node(DrawKind kind) : drawKind_(kind) {}
  // Subclasses with an init step return false to make their create() fail.
  virtual bool init() { return true; }

 private:
  template <class T>
  static std::string methodKey(void (T::*method)(float));
  void insertChild(Node* child);
  void detachChild(Node* child, bool cleanup);
  bool isAncestorOrSelf(const Node* node) const;
  Vector<Node*> snapshotChildren() const { return children_; }

  Node* parent_ = nullptr;  // not retained: the parent outlives its attachment
  Vector<Node*> children_;
  int localZOrder_ = 0;
  int tag_ = INVALID_TAG;
  std::string name_;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  bool ignoreAnchorPointForPosition_ = false;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;
  mutable DrawKind drawKind_ = DrawKind::Unknown;
};

template <class T>
std::string Node::methodKey(void (T::*method)(float)) {
  char bytes[sizeof(method)];
  std::memcpy(bytes, &method, sizeof(method));
  return std::string("method:") + std::string(bytes, sizeof(bytes));
}

template <class T>
void Node::schedule(void (T::*method)(float), float intervalSeconds, unsigned repeat, float delaySeconds) {
  static_assert(std::is_base_of_v<Node, T>, "timers call members of the node itself");
  T* self = static_cast<T*>(this);
  schedule([self, method](float dt) { (self->*method)(dt); }, intervalSeconds, repeat, delaySeconds, methodKey(method));
}

template <class T>
void Node::scheduleOnce(void (T::*method)(float), float delaySeconds) {
  schedule(method, 0, 0, delaySeconds);
}

template <class T>
void Node::unschedule(void (T::*method)(float)) {
  unschedule(methodKey(method));
}

template <class T>
bool Node::isScheduled(void (T::*method)(float)) const {
  return isScheduled(methodKey(method));
}

}  // namespace engine
