/*
 * Computes world placement from local position, Euler angles and scale, and edits the object tree.
 * The tree itself lives in GameObject's parent and child links and, for roots, in the Engine's
 * lists; moving an object means moving its owning pointer between those lists. World values are
 * not cached: each call walks up the parents, so a change to an ancestor shows at once.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tw {

Transform* Transform::parent() const
{
    GameObject* p = gameObject_.parent_;
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject_.children_.size()); }

Transform* Transform::GetChild(int index) const
{
    auto& children = gameObject_.children_;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->transform();
}

// Each step looks at direct children only and takes the first with that name, active or not. An
// empty path gives this transform, a missing step null.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Transform* next = nullptr;
        for (auto& child : at->gameObject_.children_) {
            if (child->name() == step) {
                next = &child->transform();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == gameObject_.parent_) {
        return;
    }
    for (GameObject* o = target; o; o = o->parent_) {
        if (o == &gameObject_) {
            return; // an object cannot go under its own descendant
        }
    }
    // Position, activity and persistence are read before detaching, because the first two depend
    // on the old parent.
    Vec3 world = position();
    bool wasActive = gameObject_.activeInHierarchy();
    bool persistent = gameObject_.persistent_;
    auto owned = gameObject_.DetachFromParent();
    if (!owned) {
        return;
    }
    if (target) {
        gameObject_.parent_ = target;
        target->children_.push_back(std::move(owned));
    } else {
        Engine::Get().AdoptRoot(std::move(owned), persistent);
    }
    // Only the position is preserved; local rotation and scale stay as they are and now combine
    // with the new parent's.
    if (worldPositionStays) {
        SetPosition(world);
    }
    bool nowActive = gameObject_.activeInHierarchy();
    // Components are told only if the effective state flips, as when an active object moves under
    // an inactive parent.
    if (wasActive != nowActive) {
        gameObject_.PropagateActivation(nowActive);
    }
}

int Transform::GetSiblingIndex() const
{
    GameObject* p = gameObject_.parent_;
    auto& list = p ? p->children_ : (gameObject_.persistent_ ? Engine::Get().persistentRoots_ : Engine::Get().sceneRoots_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &gameObject_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* p = gameObject_.parent_;
    auto& list = p ? p->children_ : (gameObject_.persistent_ ? Engine::Get().persistentRoots_ : Engine::Get().sceneRoots_);
    int from = GetSiblingIndex();
    if (from < 0) {
        return;
    }
    // The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
    // The clamp also lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Mat3 Transform::LocalMatrix() const { return Mat3::FromEuler(localEuler_) * Mat3::Scale(localScale_); }

Mat3 Transform::WorldMatrix() const
{
    Transform* p = parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// The matrix carries only rotation and scale, so the position is added. Under an unrotated parent
// at x 10 with scale 2, a local x of 3 lands at 16.
Vec3 Transform::TransformPoint(Vec3 local) const { return position() + WorldMatrix() * local; }

Vec3 Transform::position() const
{
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    // Inverse of rotation-then-scale: undo the rotation (transpose), then the scale, level by level.
    Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    Mat3 r = Mat3::FromEuler(localEuler_);
    Vec3 unrotated{r.m[0][0] * d.x + r.m[1][0] * d.y + r.m[2][0] * d.z, r.m[0][1] * d.x + r.m[1][1] * d.y + r.m[2][1] * d.z,
                   r.m[0][2] * d.x + r.m[1][2] * d.y + r.m[2][2] * d.z};
    // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0 instead of
    // a division by zero.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y), safe(unrotated.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world)
{
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::worldAngleZ() const
{
    // A plain sum of z angles, not wrapped (300 and 100 give 400) and blind to x and y rotation.
    float angle = localEuler_.z;
    for (Transform* p = parent(); p; p = p->parent()) {
        angle += p->localEuler_.z;
    }
    return angle;
}

// Multiplies scales axis by axis and ignores rotation: a child turned 90 degrees about z under a
// (2, 1, 1) parent still reports x as 2, though its own y axis is the one stretched.
Vec3 Transform::lossyScale() const
{
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) {
        s = s.Scaled(p->localScale_);
    }
    return s;
}

} // namespace tw
