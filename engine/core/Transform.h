#pragma once

#include "engine/core/Vector.h"

#include <string_view>

namespace tw {

class GameObject;

// Placement of an object relative to its parent. The hierarchy itself is owned by GameObject;
// a transform is the view of it that positions things.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/': "Panel/btnPlay". Inactive children count.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation about z, the only world angle a flat game needs to read.
    float worldAngleZ() const;
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    Mat3 LocalMatrix() const;
    Mat3 WorldMatrix() const;

    GameObject& gameObject_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_ = Vec3::One();
};

} // namespace tw
