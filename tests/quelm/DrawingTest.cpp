/*
 * Draws through the Qt backend into small images in memory and judges the result by its pixels.
 * Draw starts from a transparent image, so whatever has alpha afterwards was drawn by the test,
 * and InkOf gives the rectangle around it. Expected values are worked out from the scale and the
 * rectangles, or come from a second picture drawn another way. The text tests measure with the
 * font they draw with and allow some pixels of difference.
 */
#include <quelm/qt/PainterQuelm.h>

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace quelm;

constexpr ColorRGBA kRed(1, 0, 0);
constexpr ColorRGBA kBlue(0, 0, 1);

template <typename Function>
QImage Draw(Function const& draw)
{
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which InkOf would take for ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    qt::PainterQuelm quelm(painter);
    draw(quelm);
    // Ended by hand, because the painter would otherwise still be active on the image while it is
    // being returned.
    painter.end();
    return image;
}

QRect InkOf(QImage const& image)
{
    // A null rectangle united with another gives that other one, so the first pixel found sets the
    // start. An image without ink gives a null rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

FontP AnyFont()
{
    // The family does not exist, so the fallback font is used, and tests must not count on
    // particular widths.
    return GetOSSupplier()->NewFont(u"No Such Family", FontStyle::kPlain, 12);
}

TEST(Drawing, NeighbouringFillsLeaveNoSeamAtAFractionalScale)
{
    QImage const image = Draw([](Quelm& quelm) {
        quelm.Scale(1.25f, 1.25f);
        // The edges fall on 3.75, 7.5 and so on. If two neighbours each covered such a pixel in
        // part, a paler stripe would remain. The last edge at 37.5 is rounded to 38.
        for (float x = 0; x < 30; x += 3)
            quelm.FillRect({x, 0, 3, 4}, kRed);
    });

    EXPECT_EQ(InkOf(image), QRect(0, 0, 38, 5));
    for (int x = 0; x < 38; ++x)
        EXPECT_EQ(image.pixelColor(x, 2), Qt::red) << x;
}

TEST(Drawing, ClipsNarrowEachOtherUntilTheStateIsRestored)
{
    QImage const image = Draw([](Quelm& quelm) {
        {
            Quelm::StateSaver const saver(quelm);
            quelm.Translate({10, 10});
            quelm.ClipRect({0, 0, 30, 30});
            // This clip is larger than the one before and must not widen it; the ink stays at 30
            // by 30.
            quelm.ClipRect({-10, -10, 200, 200});
            EXPECT_TRUE(quelm.NeedsPainting({29, 0, 5, 5}));
            // A rectangle starting at 30 only touches the edge of the clip, while the one at 29
            // overlaps it by one unit.
            EXPECT_FALSE(quelm.NeedsPainting({30, 0, 5, 5}));
            quelm.FillRect({-10, -10, 200, 200}, kRed);

            // An empty clip has to stop all drawing and not count as no clip. Its corner is pixel
            // 15, 15 of the image, which must stay red.
            quelm.ClipRect({5, 5, 0, 0});
            quelm.FillRect({-10, -10, 200, 200}, kBlue);
        }
        EXPECT_EQ(quelm.GetClipBounds(), RectT<float>(0, 0, 120, 60));
    });

    EXPECT_EQ(InkOf(image), QRect(10, 10, 30, 30));
    EXPECT_EQ(image.pixelColor(15, 15), Qt::red);
}

TEST(Drawing, AFrameIsSharpAndLiesInsideItsRectangle)
{
    QImage const image = Draw([](Quelm& quelm) {
        quelm.Scale(1.5f, 1.5f);
        quelm.FrameRoundedRect({3, 3, 21, 21}, 0, {kRed});
    });

    // The scaled rectangle runs from 4.5 to 36. The start is rounded to 5, which leaves 31 pixels,
    // and the line is one pixel wide.
    EXPECT_EQ(InkOf(image), QRect(5, 5, 31, 31));
    EXPECT_EQ(image.pixelColor(5, 20), Qt::red);
    EXPECT_EQ(qAlpha(image.pixel(6, 20)), 0);
}

TEST(Drawing, ADotLooksLikeItsOutlineFilledAtEveryScaleAndInEveryColour)
{
    for (float const scale : {1.0f, 1.5f, 2.0f})
    {
        for (ColorRGBA const& color : {kRed, kBlue})
        {
            QImage const dot = Draw([&](Quelm& quelm) {
                quelm.Scale(scale, scale);
                // A radius of half the side makes this a circle, which is compared with the same
                // shape filled by QPainter alone.
                quelm.FillRoundedRect({6, 8, 4, 4}, 2, color);
            });

            QImage outline = Draw([](Quelm&) {});
            QPainterPath path;
            path.addRoundedRect(6, 8, 4, 4, 2, 2);
            QPainter painter(&outline);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            painter.fillPath(path, qt::ToQColor(color));
            painter.end();

            EXPECT_TRUE(dot == outline) << scale;
        }
    }
}

TEST(Drawing, PathsAreSmoothAfterASharpFillAndAfterTheStateIsRestored)
{
    auto const isSmooth = [](auto const& prepare) {
        QImage const image = Draw([&](Quelm& quelm) {
            prepare(quelm);
            quelm.FillPath(Path().AddRect({10.5f, 10, 10, 10}), kRed);
        });
        // The rectangle begins at 10.5 and covers half of pixel 10. Smooth drawing gives an alpha
        // between 0 and 255 there, sharp drawing one of the two ends, for which the remainder is
        // 0.
        return qAlpha(image.pixel(10, 15)) % 255 != 0;
    };

    EXPECT_TRUE(isSmooth([](Quelm& quelm) { quelm.FillRect({0, 0, 5, 5}, kBlue); }));
    EXPECT_FALSE(isSmooth([](Quelm& quelm) { quelm.SetAntiAliasing(false); }));
    // The saver ends with this lambda, before the path is drawn, and so has to bring smoothing
    // back.
    EXPECT_TRUE(isSmooth([](Quelm& quelm) {
        Quelm::StateSaver const saver(quelm);
        quelm.SetAntiAliasing(false);
    }));
}

TEST(Drawing, AGradientRunsFromItsStartToItsEnd)
{
    QImage const image = Draw([](Quelm& quelm) {
        // The gradient runs upwards from y = 50 to y = 10. Rows 55 and 5 lie outside and take the
        // nearest end colour; row 30 is halfway, with red near 128.
        quelm.FillPath(Path().AddRect({0, 0, 10, 60}), LinearShader{{0, 50}, kRed, {0, 10}, kBlue});
    });

    EXPECT_EQ(image.pixelColor(5, 55), Qt::red);
    EXPECT_EQ(image.pixelColor(5, 5), Qt::blue);
    EXPECT_NEAR(image.pixelColor(5, 30).red(), 128, 8);
}

TEST(Text, IsAlignedAsMeasuredAndCentredVertically)
{
    float const width = AnyFont()->MeasureWidth(u"HIGH");
    // The box reaches from 10 to 110, so its middle is 60 and right-aligned text starts at 110 -
    // width. Vertically the middle is 10 + 40 / 2 = 30.
    for (auto const& [alignment, left] : {std::pair(TextAlignment::kLeft, 10.0f),
                                          {TextAlignment::kCenter, 60 - width / 2},
                                          {TextAlignment::kRight, 110 - width}})
    {
        QRect const ink = InkOf(Draw([&, alignment = alignment](Quelm& quelm) {
            quelm.DrawText(u"HIGH", {10, 10, 100, 40}, *AnyFont(), kRed, {.alignment = alignment});
        }));
        EXPECT_NEAR(ink.x(), left, 2);
        EXPECT_NEAR(ink.width(), width, 3);
        EXPECT_NEAR(QRectF(ink).center().y(), 30, 1);
    }
}

TEST(Text, ThatIsTooWideIsCutWhereTheLayoutSays)
{
    auto const draw = [](Truncation truncation, float width) {
        return Draw([&](Quelm& quelm) {
            quelm.DrawText(u"A rather long name for a panel", {0, 0, width, 20}, *AnyFont(), kRed,
                           {.truncation = truncation});
        });
    };

    EXPECT_GT(InkOf(draw(Truncation::kNone, 80)).width(), 100);
    for (float const width : {80.0f, 50.0f})
    {
        EXPECT_LE(InkOf(draw(Truncation::kEnd, width)).right(), width);
        // Ending within 16 pixels of the limit shows that no more than necessary was cut.
        EXPECT_GT(InkOf(draw(Truncation::kEnd, width)).right(), width - 16);
    }
    EXPECT_NE(draw(Truncation::kEnd, 50), draw(Truncation::kMiddle, 50));
}

TEST(Text, WrapsToTheHeightThatWasMeasured)
{
    std::u16string const text = u"Some words that wrap\nand more";
    float const height = AnyFont()->MeasureHeight(text, 90);
    QRect const ink = InkOf(Draw([&](Quelm& quelm) {
        quelm.DrawText(text, {0, 0, 90, 60}, *AnyFont(), kRed, {.multiLine = true});
    }));

    // At a width of 1000 only the line break in the text counts, so the greater height at 90 comes
    // from wrapping.
    EXPECT_GT(height, AnyFont()->MeasureHeight(text, 1000));
    // Half a line of tolerance is too little to hide a line too many or too few.
    EXPECT_NEAR(ink.bottom(), height, AnyFont()->GetLineHeight() / 2);
    EXPECT_LT(ink.right(), 90);
}

TEST(Images, AVectorImageIsSharpAtAnyScaleAndTakesATint)
{
    ImageP const icon = GetOSSupplier()->NewImage(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="2" height="2" fill="red"/></svg>)",
        ImageFileType::kSVG);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetSize(), PointT<float>(4, 2));

    QImage const image = Draw([&](Quelm& quelm) {
        quelm.Scale(10, 10);
        quelm.DrawImage(*icon, {0, 0, 4, 2});
        quelm.DrawImage(*icon, {0, 2, 4, 2}, kBlue);
    });
    // Only the left half of the icon is filled, so two icons of 40 by 20 pixels, one below the
    // other, leave ink of 20 by 40. The tint must not colour the transparent half.
    EXPECT_EQ(InkOf(image), QRect(0, 0, 20, 40));
    EXPECT_EQ(image.pixelColor(19, 10), Qt::red);
    EXPECT_EQ(image.pixelColor(19, 30), Qt::blue);
}

TEST(Images, BitmapsAreDecodedAndDamagedFilesGiveNone)
{
    QImage const original = Draw([](Quelm& quelm) { quelm.FillRect({7, 9, 20, 10}, kRed); });
    QBuffer file;
    original.save(&file, "PNG");
    std::string const bytes = file.data().toStdString();

    ImageP const bitmap = GetOSSupplier()->NewImage(bytes, ImageFileType::kPNG);
    ASSERT_TRUE(bitmap);
    // PNG keeps pixels exactly, so drawing the decoded image at its own size has to give the
    // original again.
    EXPECT_EQ(Draw([&](Quelm& quelm) { quelm.DrawImage(*bitmap, {{}, bitmap->GetSize()}); }), original);

    // The first 40 bytes hold the PNG signature and the complete header with the size, but no
    // pixel data.
    EXPECT_FALSE(GetOSSupplier()->NewImage(bytes.substr(0, 40), ImageFileType::kPNG));
    EXPECT_FALSE(GetOSSupplier()->NewImage(bytes, ImageFileType::kSVG));
}

} // namespace
