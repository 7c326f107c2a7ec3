// Lines and trails.
#pragma once

#include "engine/render/listed.h"
#include "engine/render/resources.h"

namespace engine {

/// A band through world points. The texture's u runs along it and its v across.
class Ribbon : public Listed<Ribbon> {
public:
    Ribbon(MaterialPtr material, float width) : material(std::move(material)), startWidth(width), endWidth(width) {}

    MaterialPtr material;
    float startWidth, endWidth;
    Color startColor = kWhite, endColor = kWhite;
    bool level = false;    ///< lies flat instead of facing the camera
    float tileLength = 0;  ///< metres for each repeat of the texture, counted from the end; 0 stretches it once
    float scroll = 0;      ///< repeats a second toward the end

    virtual std::vector<Vec3> WorldPoints() const = 0;
};

/// A ribbon through given points. Its material's slots::Progress cuts it short.
class LineView : public Ribbon {
public:
    using Ribbon::Ribbon;

    std::vector<Vec3> points;
    bool worldSpace = true;  ///< otherwise the points are in the object's space

    std::vector<Vec3> WorldPoints() const override;
};

/// A ribbon that starts at its object and follows the way it came.
class TrailView : public Ribbon {
public:
    TrailView(MaterialPtr material, float width, float seconds) : Ribbon(std::move(material), width), seconds(seconds) {
        endWidth = 0;
    }

    float seconds;         ///< how long it lingers
    float spacing = 0.2f;  ///< least metres between its points
    bool emitting = true;

    void Clear() { marks.clear(); }
    std::vector<Vec3> WorldPoints() const override;

private:
    void OnSwitchOn() override;
    void OnLateFrame() override;

    struct Mark {
        Vec3 position;
        float time;
    };
    std::vector<Mark> marks;  ///< oldest first
};

}  // namespace engine
