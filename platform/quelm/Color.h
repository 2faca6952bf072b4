#pragma once

namespace quelm {

/// A colour whose components run from 0 to 1. The default is fully transparent.
struct ColorRGBA
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    constexpr ColorRGBA() = default;
    constexpr ColorRGBA(float r, float g, float b, float a = 1) : red(r), green(g), blue(b), alpha(a) {}

    /// An opaque colour from 0xRRGGBB.
    static constexpr ColorRGBA FromRGB(unsigned rgb)
    {
        auto const channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    constexpr ColorRGBA WithAlpha(float a) const { return {red, green, blue, a}; }

    friend constexpr bool operator==(ColorRGBA const&, ColorRGBA const&) = default;
};

/// The colour that lies `amount` (0 to 1) of the way from one colour to another.
constexpr ColorRGBA Mix(ColorRGBA const& from, ColorRGBA const& to, float amount)
{
    auto const mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha)};
}

} // namespace quelm
