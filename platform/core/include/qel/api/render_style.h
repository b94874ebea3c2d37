#pragma once

#include <qel/api/export.h>
#include <qel/api/object.h>

namespace QEL {

/// Red, green, blue and alpha, each from 0 to 255; opaque black at first.
class QEL_API Color {
public:
    /// A channel out of range becomes the nearest one in range.
    void SetRGBA(int red, int green, int blue, int alpha);

    int Red() const { return m_red; }
    int Green() const { return m_green; }
    int Blue() const { return m_blue; }
    int Alpha() const { return m_alpha; }

    bool operator==(const Color&) const = default;

private:
    static constexpr int kFull = 255;

    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    int m_alpha = kFull;
};

/// How a surface looks. Nothing is specified unless overridden.
class QEL_API IRenderStyle : public IObject {
public:
    virtual IsValueSpecifiedEnum DiffuseColor(Color& /*color*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DiffuseFactor(double& /*factor*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum Transparency(double& /*transparency*/) const { return kNotSpecified; }

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

} // namespace QEL
