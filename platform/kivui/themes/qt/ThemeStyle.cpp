/*
 * Draws and measures Qt widgets in the look of the theme, as a proxy that hands what it does not
 * treat itself to Fusion. Painting goes mostly through a short-lived `Canvas`, which works in
 * unscaled units and takes colours by role. The measuring methods answer in pixels, through
 * `Scaled`, from the same constants, so drawing and layout must change together. `polish` also
 * gives each file dialog two event filters, one for its first size and one for its columns; the
 * latter pass widths from dialog to dialog through one static record.
 */
#include <kivui/themes/qt/ThemeStyle.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/qt/Bridge.h>
#include <kivui/skins/core/ButtonSkin.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/DrawUtils.h>

#include <quelm/qt/PainterQuelm.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStyleOption>
#include <QTimer>
#include <QTreeView>

#include <set>
#include <vector>

namespace kivui::qt {

namespace {

using skins::core::ColorRole;
using skins::core::ControlState;
using skins::core::utilities::GetRoleColor;
using utils::Direction;

// These sizes are in units before the UI scale. On a `Canvas` they are used as they are, whereas
// code that works in pixels has to put them through `Scaled`.
constexpr int kControlHeight = 24;
constexpr int kRowHeight = 22;
constexpr int kMarkSize = 14;
constexpr int kIconSize = 16;
constexpr int kPadding = 4;
constexpr int kLabelSpacing = 7;
constexpr int kButtonPadding = 12;
constexpr int kFieldIndent = 3;
constexpr float kRowHoverOpacity = 0.6f;

constexpr int kMenuBarHeight = 26;
constexpr int kMenuBarPadding = 9;
constexpr int kMenuTextIndent = 26;
constexpr int kMenuTextEndMargin = 10;
constexpr int kMenuShortcutGap = 26;
constexpr int kMenuSeparatorHeight = 9;
constexpr float kMenuArrowWidth = 20;

// Where the columns of the detailed view have room for a file's name, size, type and date.
constexpr QSize kFileDialogSize(720, 440);

constexpr int kScrollBarWidth = 11;
// The lower limit for the thumb, so that a very long document does not shrink it to a sliver.
constexpr int kShortestThumb = 24;

float GetScale()
{
    return ui::UI_NodeManager::Get().GetScaleFactor();
}

/// Paints one element, in units that the UI scale is already applied to.
class Canvas
{
public:
    // `Saved` stores the painter's state while `mPainter` is initialised, before `mQuelm` wraps
    // the painter, which holds because `mPainter` is declared first. The scale lasts until the
    // destructor restores that state, so a canvas has to be gone before the painter is used in
    // pixels again.
    Canvas(QPainter& painter, QStyleOption const& option) : mPainter(Saved(painter)), mQuelm(painter), mOption(option)
    {
        mQuelm.Scale(GetScale(), GetScale());
    }
    ~Canvas() { mPainter.restore(); }

    // At a scale of 1.5, a rectangle 36 pixels high becomes 24 units high, which the scaled
    // painter spreads over the same 36 pixels.
    static RectT<float> ToUnits(QRect const& r)
    {
        RectT<float> rect = kivcore::geom::ToFloatRect({r.x(), r.y(), r.width(), r.height()});
        ScaleMatrixT<float>{{}, {1 / GetScale(), 1 / GetScale()}}.TransformRect(rect);
        return rect;
    }

    RectT<float> Bounds() const { return ToUnits(mOption.rect); }
    // True when at least one of the given flags is set, so callers can ask for alternatives such
    // as sunken or on.
    bool Is(QStyle::State state) const { return mOption.state.testAnyFlags(state); }
    bool IsHot() const { return Is(QStyle::State_Enabled) && Is(QStyle::State_MouseOver); }
    ColorRole Ink(ColorRole role) const { return Is(QStyle::State_Enabled) ? role : ColorRole::kDisabledText; }
    static float Radius() { return skins::core::utilities::GetUtilitiesSkin().GetCornerRadius(); }

    void Fill(RectT<float> const& rect, ColorRole role) { mQuelm.FillRect(rect, GetRoleColor(role)); }
    void Fill(RectT<float> const& rect, ColorRole role, float radius, float alpha = 1)
    {
        quelm::ColorRGBA const color = GetRoleColor(role);
        // The opacity multiplies the colour's own: 0.4 on a theme colour with alpha 0.5 gives 0.2.
        mQuelm.FillRoundedRect(rect, radius, color.WithAlpha(color.alpha * alpha));
    }
    void Frame(RectT<float> const& rect, ColorRole role, float radius)
    {
        mQuelm.FrameRoundedRect(rect, radius, {GetRoleColor(role)});
    }

    void Chevron(RectT<float> const& rect, Direction direction, bool enabled = true)
    {
        bool const vertical = direction == Direction::kUp || direction == Direction::kDown;
        constexpr PointT<float> kSize = utils::kChevronSize;
        // `kChevronSize` is that of a chevron pointing up or down; one pointing sideways swaps the
        // two lengths.
        PointT<float> const size = vertical ? kSize : PointT(kSize.y, kSize.x);
        // `enabled` dims a single chevron of an otherwise enabled control, such as the up arrow of
        // a spin box at its maximum.
        ColorRole const ink = enabled ? Ink(ColorRole::kDimText) : ColorRole::kDisabledText;
        utils::DrawChevron(&mQuelm, utils::CenterIcon(rect, size), direction, GetRoleColor(ink));
    }

    void Tick(RectT<float> const& rect, quelm::ColorRGBA const& color)
    {
        // Offsets from the middle of the rectangle, so the tick is 7 units wide and 5 high
        // whatever box it is drawn in.
        constexpr PointT<float> kStart(-3.5f, 0), kCorner(-1, 2.5f), kEnd(3.5f, -2.5f);
        PointT<float> const middle = rect.Center();
        quelm::Path path;
        path.MoveTo(middle + kStart).LineTo(middle + kCorner).LineTo(middle + kEnd);
        mQuelm.StrokePath(path, {.color = color, .width = 1.5f, .round = true});
    }

    void Dash(RectT<float> const& rect, quelm::ColorRGBA const& color)
    {
        constexpr float kLength = 7, kThickness = 1.5f;
        mQuelm.FillRect(utils::CenterIcon(rect, {kLength, kThickness}), color);
    }

    void Button(bool flat, bool emphasized)
    {
        skins::core::ControlStateFlags state;
        state.Set(ControlState::kDown, Is(QStyle::State_Sunken | QStyle::State_On));
        state.Set(ControlState::kHot, IsHot());
        // The default button of a dialog borrows the look of focus. Real focus counts only when
        // the keyboard brought it, so a mouse click leaves no outline behind.
        state.Set(ControlState::kFocused,
                  emphasized || (Is(QStyle::State_HasFocus) && Is(QStyle::State_KeyboardFocusChange)));
        // The skins mark a button that stays down only in its flat form.
        flat = flat || Is(QStyle::State_On);
        // An owner with neither a name nor a parent resolves to the application's theme.
        skins::core::GetSkinForControl<controls::UI_Button>()->DrawButton(
            {.drawing = &mQuelm, .theme = ui::ThemeOwner(), .rect = Bounds(), .state = state, .flat = flat});
    }

    void Field()
    {
        Fill(Bounds(), ColorRole::kFieldBackground, Radius());
        Frame(Bounds(), Is(QStyle::State_HasFocus) ? ColorRole::kAccent : ColorRole::kBorder, Radius());
    }

private:
    static QPainter& Saved(QPainter& painter)
    {
        painter.save();
        return painter;
    }

    QPainter& mPainter;
    quelm::qt::PainterQuelm mQuelm;
    // Only a reference, so a canvas must not outlive the option of the paint call that it serves.
    QStyleOption const& mOption;
};

// Draws check boxes and radio buttons. The canvas comes as a temporary of the caller, which ends
// with the call and so gives the painter back unscaled.
void DrawChoiceMark(Canvas&& canvas, bool radio)
{
    constexpr quelm::ColorRGBA kWhite(1, 1, 1);
    constexpr float kLargestRadius = 3;
    constexpr float kDotSize = 6;
    RectT<float> const box = utils::CenterIcon(canvas.Bounds(), {kMarkSize, kMarkSize});
    // Half of the 14 units makes the radio button a full circle. A check box stops at 3, so that a
    // theme with very round corners cannot make it look like a radio button.
    float const radius = radio ? box.width / 2 : std::min(Canvas::Radius(), kLargestRadius);

    // A partly checked box takes the filled path as well; dash or tick is chosen further down.
    if (!canvas.Is(QStyle::State_On | QStyle::State_NoChange))
    {
        canvas.Fill(box, ColorRole::kFieldBackground, radius);
        canvas.Frame(box, canvas.IsHot() ? ColorRole::kText : ColorRole::kDisabledText, radius);
        return;
    }

    canvas.Fill(box, canvas.Ink(ColorRole::kAccent), radius);
    if (radio)
        canvas.Fill(utils::CenterIcon(box, {kDotSize, kDotSize}), ColorRole::kFieldBackground, kDotSize / 2);
    else if (canvas.Is(QStyle::State_NoChange))
        canvas.Dash(box, kWhite);
    else
        canvas.Tick(box, kWhite);
}

void DrawMenuItem(QPainter& painter, QStyleOptionMenuItem const& item)
{
    // `testFlags` wants both flags, so a disabled item under the cursor gets no highlight.
    bool const selected = item.state.testFlags(QStyle::State_Selected | QStyle::State_Enabled);
    // Chosen in the block below and used after it. The block exists to end the canvas: shapes are
    // drawn in units inside it, icon and text in pixels once the painter is unscaled again.
    ColorRole ink, shortcutInk;
    {
        Canvas canvas(painter, item);
        RectT<float> const row = canvas.Bounds();
        canvas.Fill(row, ColorRole::kMenuBackground);
        // The line leaves `kPadding` free at both ends: a row of 200 units gets a line of 192.
        // Returning here skips the icon and text.
        if (item.menuItemType == QStyleOptionMenuItem::Separator)
            return canvas.Fill(utils::CenterIcon(row, {row.width - 2 * kPadding, 1}), ColorRole::kBorder);

        ink = canvas.Ink(selected ? ColorRole::kStrongText : ColorRole::kText);
        shortcutInk = canvas.Ink(selected ? ColorRole::kText : ColorRole::kDimText);
        if (selected)
            canvas.Fill(row, ColorRole::kSelection, Canvas::Radius());
        RectT<float> const gutter(row.x, row.y, kMenuTextIndent, row.height);
        // A checked item keeps its icon, which may be all that tells it from the others: a swatch of a colour.
        constexpr float kIconFrame = kIconSize + kPadding;
        if (item.checked && item.icon.isNull())
            canvas.Tick(gutter, GetRoleColor(ink));
        else if (item.checked)
            canvas.Frame(utils::CenterIcon(gutter, {kIconFrame, kIconFrame}), ink, Canvas::Radius());
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
            canvas.Chevron({row.Right() - kMenuArrowWidth, row.y, kMenuArrowWidth, row.height}, Direction::kRight);
    }

    // The same gutter as above, now in pixels. At a scale of 1 and a row height of 24 the icon
    // gets 18 by 16 pixels after the padding.
    QRect const gutter(item.rect.topLeft(), QSize(Scaled(kMenuTextIndent), item.rect.height()));
    item.icon.paint(&painter, gutter.marginsRemoved(QMargins() + Scaled(kPadding)));

    QRect const text = item.rect.adjusted(gutter.width(), 0, -Scaled(kMenuTextEndMargin), 0);
    constexpr int kFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
    painter.save();
    painter.setFont(item.font);
    painter.setPen(quelm::qt::ToQColor(GetRoleColor(ink)));
    // A tab parts the label from the shortcut. Without one, the second `section` below is empty
    // and draws nothing.
    painter.drawText(text, kFlags, item.text.section(u'\t', 0, 0));
    painter.setPen(quelm::qt::ToQColor(GetRoleColor(shortcutInk)));
    painter.drawText(text, kFlags | Qt::AlignRight, item.text.section(u'\t', 1));
    painter.restore();
}

/// What a menu row or a combo box's popup row needs beside its text, as the row is drawn.
int GetMenuTextMargins()
{
    // At a scale of 1 this is 26 + 10 = 36 pixels. `DrawMenuItem` takes the same two constants off
    // the row, so a change to one place alone would cut labels short or leave a gap.
    return Scaled(kMenuTextIndent) + Scaled(kMenuTextEndMargin);
}

/// Qt asks this of a combo box's popup rows too, but with the whole popup as the size of the contents: a row is
/// measured from what it shows.
QSize GetMenuItemSize(QStyleOptionMenuItem const& item)
{
    // A menu leaves out a row of no width.
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return {1, Scaled(kMenuSeparatorHeight)};

    // The flags match those of the drawing code: the mark of a mnemonic is not shown and must not
    // add to the width.
    constexpr int kFlags = Qt::TextSingleLine | Qt::TextHideMnemonic;
    QString const label = item.text.section(u'\t', 0, 0);
    // The menu adds the width of its widest shortcut.
    int const shortcutGap = item.text.contains(u'\t') ? Scaled(kMenuShortcutGap) : 0;
    int const width = item.fontMetrics.boundingRect({}, kFlags, label).width();
    // A label of 80 pixels with a shortcut needs 80 + 36 + 26 = 142 pixels at a scale of 1. The
    // height is at least 24 and grows with the font.
    return {width + GetMenuTextMargins() + shortcutGap, std::max(item.fontMetrics.height(), Scaled(kControlHeight))};
}

void DrawMenuBarItem(QPainter& painter, QStyleOptionMenuItem const& item)
{
    {
        // The canvas ends with this block, because the text below is placed in pixels.
        Canvas canvas(painter, item);
        canvas.Fill(canvas.Bounds(), ColorRole::kApplicationBackground);
        if (canvas.Is(QStyle::State_Selected))
            canvas.Fill(canvas.Bounds().Deflated(0, 2), ColorRole::kControl, Canvas::Radius());
    }
    painter.setPen(item.palette.color(QPalette::WindowText));
    painter.drawText(item.rect, Qt::AlignCenter | Qt::TextHideMnemonic, item.text);
}

void DrawProgress(Canvas&& canvas, QStyleOptionProgressBar const& bar)
{
    RectT<float> done = canvas.Bounds();
    // The caller has checked that the maximum is above the minimum, so the divisor is not zero.
    // Doubles keep the differences from overflowing `int`. From 0 to 200, a progress of 50 fills a
    // quarter of the width.
    done.width *= static_cast<float>((double(bar.progress) - bar.minimum) / (double(bar.maximum) - bar.minimum));
    canvas.Fill(done, bar.textVisible ? ColorRole::kSelection : ColorRole::kAccent, Canvas::Radius());
}

void DrawSlider(Canvas&& canvas, QStyleOptionSlider const& slider, QRect const& handle)
{
    constexpr float kKnobSize = 12;
    constexpr float kGrooveWidth = 4;
    // Puts the groove in the middle of the knob: (12 - 4) / 2 = 4 units in from its edge.
    constexpr float kGrooveInset = (kKnobSize - kGrooveWidth) / 2;

    bool const horizontal = slider.orientation == Qt::Horizontal;
    RectT<float> const bounds = canvas.Bounds();
    // The handle stands aside for tick marks.
    RectT<float> const knob = utils::CenterIcon(Canvas::ToUnits(handle), {kKnobSize, kKnobSize});
    // Across its length the groove is placed by the knob and not by the bounds, so the two stay in
    // line when tick marks push the handle aside.
    RectT<float> const groove =
        horizontal ? RectT<float>(bounds.x + 1, knob.y + kGrooveInset, bounds.width - 2, kGrooveWidth)
                   : RectT<float>(knob.x + kGrooveInset, bounds.y + 1, kGrooveWidth, bounds.height - 2);
    // The filled part runs from the end where the minimum lies up to the middle of the knob.
    // `upsideDown` puts the minimum at the right or at the bottom.
    RectT<float> filled = groove;
    if (horizontal)
        slider.upsideDown ? filled.SetLeft(knob.Center().x) : filled.SetRight(knob.Center().x);
    else
        slider.upsideDown ? filled.SetTop(knob.Center().y) : filled.SetBottom(knob.Center().y);

    canvas.Fill(groove, ColorRole::kBorder, kGrooveWidth / 2);
    canvas.Fill(filled, canvas.Ink(ColorRole::kAccent), kGrooveWidth / 2);
    canvas.Fill(knob, canvas.Ink(canvas.IsHot() ? ColorRole::kStrongText : ColorRole::kText), kKnobSize / 2);
    if (canvas.Is(QStyle::State_HasFocus))
        canvas.Frame(knob, ColorRole::kAccent, kKnobSize / 2);
}

/// Qt leaves the ticks the space beside the handle, where they line up with its middle.
void DrawTicks(QPainter& painter, QStyleOptionSlider const& slider, QRect const& handle, int tickLength)
{
    constexpr int kFewestPixelsApart = 3;
    bool const horizontal = slider.orientation == Qt::Horizontal;
    int const handleLength = horizontal ? handle.width() : handle.height();
    // The handle travels the length of the slider less its own, and half of it is added back to
    // reach its middle. With 214 pixels and a handle of 14, the value 50 of 0 to 100 lies at 100 +
    // 7 = 107.
    int const span = (horizontal ? slider.rect.width() : slider.rect.height()) - handleLength;
    auto const positionOf = [&](qint64 value) {
        // The loop below may step past the maximum; the clamp puts that last tick on the maximum
        // itself.
        int const clamped = static_cast<int>(std::clamp<qint64>(value, slider.minimum, slider.maximum));
        return QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, clamped, span, slider.upsideDown) +
               handleLength / 2;
    };

    // Without an interval of its own the slider gets a tick for each single step, or for each page
    // step if those would stand too close. On 200 pixels for 0 to 1000, a single step of 1 moves
    // by less than a pixel, so the page step is taken.
    qint64 interval = slider.tickInterval > 0 ? slider.tickInterval : slider.singleStep;
    if (slider.tickInterval <= 0 &&
        std::abs(positionOf(slider.minimum + slider.singleStep) - positionOf(slider.minimum)) < kFewestPixelsApart)
        interval = slider.pageStep;
    // Steps of zero would keep the loop below from ever ending.
    interval = std::max<qint64>(interval, 1);

    QColor const color = quelm::qt::ToQColor(GetRoleColor(ColorRole::kDimText));
    QRect const& bounds = slider.rect;
    // The test for the end comes after the drawing, so both ends get a tick: 0 to 100 by 30 draws
    // 0, 30, 60, 90 and 100. The sum is 64 bits wide because it can pass the largest `int`.
    for (qint64 value = slider.minimum;; value += interval)
    {
        int const position = positionOf(value);
        if (slider.tickPosition & QSlider::TicksAbove)
        {
            painter.fillRect(horizontal ? QRect(bounds.x() + position, bounds.y(), 1, tickLength)
                                        : QRect(bounds.x(), bounds.y() + position, tickLength, 1),
                             color);
        }
        if (slider.tickPosition & QSlider::TicksBelow)
        {
            painter.fillRect(
                horizontal ? QRect(bounds.x() + position, bounds.y() + bounds.height() - tickLength, 1, tickLength)
                           : QRect(bounds.x() + bounds.width() - tickLength, bounds.y() + position, tickLength, 1),
                color);
        }
        if (value >= slider.maximum)
            break;
    }
}

void DrawThumb(Canvas&& canvas, QRect const& thumb)
{
    constexpr float kInset = 2.5f;
    // 11 / 2 - 2.5 = 3, which is half the thickness left after the inset, so the ends of the thumb
    // are half circles.
    constexpr float kRadius = kScrollBarWidth / 2.0f - kInset;
    constexpr float kOpacity = 0.4f;
    constexpr float kActiveOpacity = 0.8f;
    canvas.Fill(Canvas::ToUnits(thumb).Deflated(kInset, kInset), ColorRole::kDimText, kRadius,
                canvas.IsHot() || canvas.Is(QStyle::State_Sunken) ? kActiveOpacity : kOpacity);
}

/// Scroll bars have no arrow buttons: the groove is the whole bar.
QRect GetScrollBarPart(QStyleOptionSlider const& bar, QStyle::SubControl part)
{
    bool const horizontal = bar.orientation == Qt::Horizontal;
    int const length = horizontal ? bar.rect.width() : bar.rect.height();
    // Taken as doubles, since the difference of two extreme `int` values would overflow.
    double const range = double(bar.maximum) - bar.minimum;
    // The page's part of the whole length: a range of 300 with a page of 100 gives 100 / 400, so a
    // bar of 200 pixels gets a thumb of 50. Without a range the thumb fills the bar.
    double const share = range > 0 ? bar.pageStep / (range + bar.pageStep) : 1;
    // The outer `min` has the last word, so on a bar shorter than `kShortestThumb` the thumb still
    // fits.
    int const thumb = std::min(length, std::max(Scaled(kShortestThumb), kivcore::geom::RoundToInt(length * share)));
    // The thumb travels only over what it leaves free. In the example above, position 150 of 300
    // puts its start at 75 of 150 pixels. `sliderPosition` follows a drag even where the value
    // waits for its end.
    int const start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);
    // Works from left to right; `visualRect` mirrors the result for a layout that runs from right
    // to left.
    auto const span = [&](int from, int to) {
        return QStyle::visualRect(bar.direction, bar.rect,
                                  horizontal ? QRect(from, 0, to - from, bar.rect.height())
                                             : QRect(0, from, bar.rect.width(), to - from));
    };

    switch (part)
    {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + thumb, length);
    // Includes the arrow buttons, whose empty rectangles leave nothing to draw or to hit.
    default:
        return {};
    }
}

/// A scroll bar continues the background of what it scrolls.
QBrush GetScrolledBackground(QWidget const* widget, QPalette const& fallback)
{
    // The search begins at the widget itself and ends at the nearest scroll area. A null widget,
    // or one outside any scroll area, gets the fallback's window brush.
    for (; widget; widget = widget->parentWidget())
    {
        if (auto const* const area = qobject_cast<QAbstractScrollArea const*>(widget))
            return area->viewport()->palette().brush(area->viewport()->backgroundRole());
    }
    return fallback.window();
}

/// Qt gives its file dialog a size for an interface at no scale, where the columns of its detailed view are wider than
/// the dialog. It does so after the style has polished the dialog: this grows it as it first shows, before it is
/// placed.
class FileDialogSizer final : public QObject
{
public:
    static void Install(QFileDialog& dialog)
    {
        // A style can polish the same dialog more than once. The name is what identifies the
        // filter: the class declares no meta-object of its own, so its type alone would match
        // other children as well.
        if (!dialog.findChild<FileDialogSizer*>(kName, Qt::FindDirectChildrenOnly))
            new FileDialogSizer(dialog);
    }

private:
    static constexpr char kName[] = "kivui::qt::FileDialogSizer";

    // The dialog is the parent and deletes the filter with itself, so `mDialog` stays valid for as
    // long as the filter lives.
    explicit FileDialogSizer(QFileDialog& dialog) : QObject(&dialog), mDialog(dialog)
    {
        setObjectName(kName);
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;

        // The dialog is only ever enlarged, and by this no further than the screen allows. At a
        // scale of 2 the aim is 1440 by 880, which a screen with 1366 by 728 available cuts to
        // that size; at a scale of 1 a dialog of 640 by 480 becomes 720 by 480.
        QSize const least(Scaled(kFileDialogSize.width()), Scaled(kFileDialogSize.height()));
        mDialog.resize(mDialog.size().expandedTo(least.boundedTo(mDialog.screen()->availableSize())));
        // Done once, so a dialog that is shown again keeps the size the user gave it. The object
        // is still inside its own event handler, hence `deleteLater` in place of `delete`.
        mDialog.removeEventFilter(this);
        deleteLater();
        return false;
    }

    QFileDialog& mDialog;
};

/// The widths of the columns of a file dialog's detailed view and of its list of places, as the last dialog of this run
/// to close left them, and which of them the user chose. Qt hands them on to the next dialog through its settings,
/// which also bring widths from another run, made at another scale.
struct LeftColumns
{
    // One entry per column by its logical index, with zero for a hidden one.
    std::vector<int> widths;
    std::set<int> chosen;
    // Zero also stands for a dialog whose splitter is absent or has fewer than two parts, as
    // `PlacesWidth` reports it.
    int places = 0;
    bool placesChosen = false;
};

LeftColumns& ColumnsLeftInThisRun()
{
    static LeftColumns left;
    return left;
}

std::vector<int> WidthsOf(QHeaderView const& header)
{
    std::vector<int> widths;
    for (int column = 0; column < header.count(); ++column)
        widths.push_back(header.sectionSize(column));
    return widths;
}

/// Each time a file dialog shows, the columns of its detailed view fit what they show at the current scale and the
/// name's column takes the rest of the view, and the list of places is as wide as its widest place, whatever widths Qt
/// brought back: those of another run at another scale leave columns out of sight, or names cut short beside empty
/// room. A width that the user chose in this run stays, in this dialog and in those that Qt hands it on to.
class FileDialogColumns final : public QObject
{
public:
    static void Install(QFileDialog& dialog)
    {
        if (!dialog.findChild<FileDialogColumns*>(kName, Qt::FindDirectChildrenOnly))
            new FileDialogColumns(dialog);
    }

private:
    static constexpr char kName[] = "kivui::qt::FileDialogColumns";
    // Qt shows a file's name in the first column and lets the user hide only the others.
    static constexpr int kNameColumn = 0;

    // Only the dialog itself is watched at first; `Attach` adds its views once they exist.
    explicit FileDialogColumns(QFileDialog& dialog) : QObject(&dialog), mDialog(dialog)
    {
        setObjectName(kName);
        dialog.installEventFilter(this);
    }

    /// Qt may make the dialog's views only as it first shows.
    bool Attach()
    {
        // Keeps later shows from connecting the signals a second time.
        if (Details())
            return true;
        // These are the object names that `QFileDialog` gives its inner widgets. Without a
        // `treeView` the dialog is left as it is, and its next show tries again.
        auto* const details = mDialog.findChild<QTreeView*>("treeView");
        if (!details)
            return false;

        mDetails = details;
        QHeaderView& header = *details->header();
        // The view tells when it is shown, its viewport when the width changes, and the header's
        // viewport when a mouse button goes down or up.
        for (QWidget* const watched : {static_cast<QWidget*>(details), details->viewport(), header.viewport()})
            watched->installEventFilter(this);
        mDetailsViewport = details->viewport();
        mHeaderViewport = header.viewport();
        // A resize counts as the user's choice only with a button down on the header and outside
        // the code's own fitting. While one column is dragged, the name's column is resized along
        // with it, and that must not mark it as chosen.
        connect(&header, &QHeaderView::sectionResized, this, [this](int column) {
            if (mHeaderHeld && !mFitting)
                mChosen.insert(column);
        });
        auto* const splitter = mDialog.findChild<QSplitter*>("splitter");
        mSplitter = splitter;
        mPlaces = mDialog.findChild<QAbstractItemView*>("sidebar");
        // The signal comes from dragging the handle and not from `setSizes`, so `FitPlaces` does
        // not count as a choice of the user.
        if (splitter)
            connect(splitter, &QSplitter::splitterMoved, this, [this] { mPlacesChosen = true; });
        // Another thread reads the folder, after the dialog shows.
        if (auto const* const files = qobject_cast<QFileSystemModel const*>(details->model()))
            connect(
                files, &QFileSystemModel::directoryLoaded, this, [this] { Fit(/*exactly=*/false); },
                Qt::QueuedConnection);
        return true;
    }

    /// Null once the widget has begun to go: as the dialog is destroyed, its views still send events while they are
    /// no longer what they were made as.
    template <typename Widget>
    static Widget* Whole(QPointer<QObject> const& widget)
    {
        return qobject_cast<Widget*>(widget.data());
    }

    QTreeView* Details() const { return Whole<QTreeView>(mDetails); }
    QSplitter* Splitter() const { return Whole<QSplitter>(mSplitter); }
    QAbstractItemView* Places() const { return Whole<QAbstractItemView>(mPlaces); }

    // Only watches: it returns false, so each event still reaches its widget. A show of the
    // detailed view counts just while `mShown` is set, which is when the user switches to it in an
    // open dialog; for the dialog's own show, `Show` does the fitting.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QEvent::Type const type = event->type();
        if (watched == &mDialog)
        {
            if (type == QEvent::Show && Attach())
                Show();
            else if (type == QEvent::Hide && Details())
                Hide();
        }
        else if (watched == mDetails.data() && type == QEvent::Show && mShown)
            Fit(/*exactly=*/true);
        else if (watched == mDetailsViewport && type == QEvent::Resize)
            GiveNameTheRest();
        else if (watched == mHeaderViewport)
            NoteHeaderHeld(type);
        return false;
    }

    void Show()
    {
        LeftColumns const& left = ColumnsLeftInThisRun();
        // Equal widths mean that Qt brought back what the last dialog left, so its choices hold
        // here too. If it left 300 and 80 with column 1 chosen, a dialog opening with 300 and 80
        // keeps that 80, and one opening with 200 and 60 is fitted afresh. Before any dialog has
        // closed the record is empty and matches no header that has columns.
        if (WidthsOf(*Details()->header()) == left.widths)
            mChosen.insert(left.chosen.begin(), left.chosen.end());
        // The list of places is judged apart from the columns, since the user may have set one and
        // not the other.
        if (PlacesWidth() == left.places)
            mPlacesChosen = mPlacesChosen || left.placesChosen;
        if (!mPlacesChosen)
            FitPlaces();
        mShown = true;
        // The exact pass may narrow columns that came back too wide. The delayed one after it can
        // only widen them, and is dropped if this object has gone by then.
        Fit(/*exactly=*/true);
        // What the view shows is laid out by then.
        QTimer::singleShot(0, this, [this] { Fit(/*exactly=*/false); });
    }

    void Hide()
    {
        mShown = false;
        // Replaces the whole record, so the last dialog to close counts. The values stand in the
        // order of the fields of `LeftColumns`.
        ColumnsLeftInThisRun() = {WidthsOf(*Details()->header()), mChosen, PlacesWidth(), mPlacesChosen};
    }

    int PlacesWidth() const
    {
        QSplitter const* const splitter = Splitter();
        return splitter && splitter->count() > 1 ? splitter->sizes().constFirst() : 0;
    }

    /// As wide as the widest place, and the files have the rest.
    void FitPlaces()
    {
        QSplitter* const splitter = Splitter();
        QAbstractItemView const* const places = Places();
        // Anything but two parts with the places first is left alone, since the arithmetic below
        // would not suit it.
        if (!places || !splitter || splitter->count() != 2 || splitter->widget(0) != places)
            return;
        QList<int> const sizes = splitter->sizes();
        int const shown = places->sizeHintForColumn(0) + 2 * places->frameWidth();
        // The sum stays the same: from 200 and 500, places that need 130 give 130 and 570.
        splitter->setSizes({shown, sizes[0] + sizes[1] - shown});
    }

    /// Only the user resizes a column while a button is down on the header.
    void NoteHeaderHeld(QEvent::Type type)
    {
        // The second press of a double click arrives as its own type of event. Without it, a width
        // set by double-clicking a column's edge would not count as chosen.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            mHeaderHeld = true;
        else if (type == QEvent::MouseButtonRelease)
            mHeaderHeld = false;
    }

    /// Other than exactly, only ever wider, so that no column shrinks under the user's eyes as a folder is read.
    void Fit(bool exactly)
    {
        // A queued call can still arrive while the dialog is being destroyed, when the view is no
        // longer whole.
        QTreeView* const details = Details();
        if (!details)
            return;
        // Tells the handler of `sectionResized` that the code is resizing. The former value comes
        // back at the end, so the nested use in `GiveNameTheRest` does not clear the flag too
        // early.
        QScopedValueRollback const fitting(mFitting, true);
        QHeaderView& header = *details->header();
        QAbstractItemView const& view = *details; // where the measure is public
        for (int column = 0; column < header.count(); ++column)
        {
            if (column == kNameColumn || header.isSectionHidden(column) || mChosen.contains(column))
                continue;
            // The wider of the cells and the column's title, so neither is cut short.
            int const shown = std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
            // A column at 90 that needs 70 shrinks in the exact pass and stays at 90 in the other;
            // if it needs 120, both widen it.
            if (exactly || shown > header.sectionSize(column))
                header.resizeSection(column, shown);
        }
        // Comes last, because the rest depends on the widths just set.
        GiveNameTheRest();
    }

    void GiveNameTheRest()
    {
        QTreeView* const details = Details();
        if (!details)
            return;
        QHeaderView& header = *details->header();
        // A name column that the user has sized no longer follows the width of the view.
        if (mChosen.contains(kNameColumn) || header.isSectionHidden(kNameColumn))
            return;

        QScopedValueRollback const fitting(mFitting, true);
        // With 700 pixels in view and other columns of 80, 60 and 120, the name gets 440. If the
        // others leave too little, it keeps the width of its title and the columns run beyond the
        // view.
        int rest = details->viewport()->width();
        for (int column = 0; column < header.count(); ++column)
            rest -= column == kNameColumn || header.isSectionHidden(column) ? 0 : header.sectionSize(column);
        header.resizeSection(kNameColumn, std::max(rest, header.sectionSizeHint(kNameColumn)));
    }

    QFileDialog& mDialog;
    // Held as plain `QObject`, so that each use has to pass the cast in `Whole`.
    QPointer<QObject> mDetails;
    QPointer<QObject> mSplitter;
    QPointer<QObject> mPlaces;
    // Only ever compared, for their widgets may be on their way out while the dialog goes.
    QObject const* mDetailsViewport = nullptr;
    QObject const* mHeaderViewport = nullptr;
    // Logical indexes of the columns that fitting must leave alone.
    std::set<int> mChosen;
    bool mPlacesChosen = false;
    // Set between the dialog's show and hide, once its views have been found.
    bool mShown = false;
    bool mHeaderHeld = false;
    bool mFitting = false;
};

} // namespace

ThemeStyle::ThemeStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ThemeStyle::CallOnThemeChange(void (*function)())
{
    ui::InstallThemeChangedFunction(ConnectSlot(mSlots, function));
}

void ThemeStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Qt then repaints rows as the mouse moves over them, which the hover colour in
    // `drawPrimitive` depends on.
    if (auto* const view = qobject_cast<QAbstractItemView*>(widget))
        view->viewport()->setAttribute(Qt::WA_Hover);

    if (auto* const dialog = qobject_cast<QFileDialog*>(widget))
    {
        // The sizer is the later filter, so that it has grown the dialog by the time the columns fit it.
        FileDialogColumns::Install(*dialog);
        FileDialogSizer::Install(*dialog);
    }
}

// A case that returns has dealt with the element in full; one that breaks leaves it, or what goes
// on top, to Fusion at the end.
void ThemeStyle::drawPrimitive(PrimitiveElement element, QStyleOption const* option, QPainter* painter,
                               QWidget const* widget) const
{
    // Makes a canvas for a single statement. It is destroyed at the semicolon, so Fusion and the
    // calls in pixels find the painter unscaled.
    auto const canvas = [&] { return Canvas(*painter, *option); };
    RectT<float> const bounds = Canvas::ToUnits(option->rect);

    switch (element)
    {
    case PE_PanelButtonCommand:
    {
        // The cast gives null for an option of another type, and the button is then drawn without
        // special features.
        auto const* const button = qstyleoption_cast<QStyleOptionButton const*>(option);
        auto const features = button ? button->features : QStyleOptionButton::None;
        return canvas().Button(features & QStyleOptionButton::Flat, features & QStyleOptionButton::DefaultButton);
    }
    case PE_PanelButtonTool:
        return canvas().Button(option->state & State_AutoRaise, /*emphasized=*/false);
    case PE_PanelLineEdit:
        // A line width of zero means a field without a frame, which Fusion draws.
        if (auto const* const frame = qstyleoption_cast<QStyleOptionFrame const*>(option); frame && frame->lineWidth)
            return canvas().Field();
        break;
    case PE_Frame:
        return canvas().Frame(bounds, ColorRole::kDivider, 0);
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        // Menus and tool tips get their background here and go on to the frame, while
        // `PE_FrameMenu` enters below and leaves the inside untouched.
        canvas().Fill(bounds, ColorRole::kMenuBackground);
        [[fallthrough]];
    case PE_FrameMenu:
        return canvas().Frame(bounds, ColorRole::kBorder, 0);
    case PE_PanelScrollAreaCorner:
        return painter->fillRect(option->rect, GetScrolledBackground(widget, option->palette));
    case PE_PanelItemViewItem:
        // The tint is laid down first and Fusion paints the rest of the item over it. Selected
        // rows are left out, so hovering does not change their colour.
        if ((option->state & State_MouseOver) && !(option->state & State_Selected))
            canvas().Fill(bounds, ColorRole::kHover, /*radius=*/0, kRowHoverOpacity);
        break;
    case PE_IndicatorBranch:
        // Rows without children draw nothing, and returning either way keeps Fusion's own branch
        // marks away.
        if (option->state & State_Children)
            canvas().Chevron(bounds, option->state & State_Open ? Direction::kDown : Direction::kRight);
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
    case PE_IndicatorRadioButton:
        return DrawChoiceMark(canvas(), element == PE_IndicatorRadioButton);
    case PE_FrameFocusRect:
        // Buttons show the focus in their outline, and item views in their selection.
        if ((option->state & State_KeyboardFocusChange) && widget &&
            (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")))
            canvas().Frame(bounds, ColorRole::kAccent, Canvas::Radius());
        return;
    // Returning without painting is what removes these frames; a `break` would bring back
    // Fusion's.
    case PE_FrameDefaultButton:
    case PE_FrameStatusBarItem:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ThemeStyle::drawControl(ControlElement element, QStyleOption const* option, QPainter* painter,
                             QWidget const* widget) const
{
    auto const canvas = [&] { return Canvas(*painter, *option); };
    RectT<float> const bounds = Canvas::ToUnits(option->rect);
    // Both are null when the option is of another type, so each use below tests the pointer
    // together with the element.
    auto const* const item = qstyleoption_cast<QStyleOptionMenuItem const*>(option);
    auto const* const bar = qstyleoption_cast<QStyleOptionProgressBar const*>(option);

    if (element == CE_MenuItem && item)
        return DrawMenuItem(*painter, *item);
    if (element == CE_MenuBarItem && item)
        return DrawMenuBarItem(*painter, *item);
    if (element == CE_MenuBarEmptyArea)
        return canvas().Fill(bounds, ColorRole::kApplicationBackground);
    if (element == CE_ProgressBarGroove)
        return canvas().Fill(bounds, ColorRole::kDivider, Canvas::Radius());
    // A bar without a range, which shows only that something is busy, and a vertical one go to
    // Fusion. The test also guards the division in `DrawProgress`.
    if (element == CE_ProgressBarContents && bar && bar->maximum > bar->minimum && (bar->state & State_Horizontal))
        return DrawProgress(canvas(), *bar);
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
    {
        canvas().Fill(bounds, ColorRole::kContentBackground);
        return canvas().Fill({bounds.x, bounds.Bottom() - 1, bounds.width, 1}, ColorRole::kDivider);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, QStyleOptionComplex const* option, QPainter* painter,
                                    QWidget const* widget) const
{
    // Asks this class's own `subControlRect`, so parts are drawn where the layout says they are.
    auto const part = [&](SubControl which) { return subControlRect(control, option, which, widget); };
    auto const* const slider = qstyleoption_cast<QStyleOptionSlider const*>(option);
    auto const* const combo = qstyleoption_cast<QStyleOptionComboBox const*>(option);
    auto const* const spin = qstyleoption_cast<QStyleOptionSpinBox const*>(option);

    if (control == CC_ScrollBar && slider)
    {
        painter->fillRect(option->rect, GetScrolledBackground(widget, option->palette));
        // With nothing to scroll, only the background is painted.
        if (slider->maximum > slider->minimum)
            DrawThumb(Canvas(*painter, *option), part(SC_ScrollBarSlider));
    }
    else if (control == CC_Slider && slider)
    {
        QRect const handle = part(SC_SliderHandle);
        DrawSlider(Canvas(*painter, *option), *slider, handle);
        // The canvas of `DrawSlider` has ended, so the ticks can be placed in pixels.
        if (slider->subControls & SC_SliderTickmarks)
            DrawTicks(*painter, *slider, handle, pixelMetric(PM_SliderTickmarkOffset, option, widget));
    }
    else if (control == CC_ComboBox && combo)
    {
        Canvas canvas(*painter, *option);
        // An editable box looks like a text field, any other like a button, which is flat when the
        // box has no frame.
        combo->editable ? canvas.Field() : canvas.Button(/*flat=*/!combo->frame, /*emphasized=*/false);
        canvas.Chevron(Canvas::ToUnits(part(SC_ComboBoxArrow)), Direction::kDown);
    }
    else if (control == CC_SpinBox && spin)
    {
        Canvas canvas(*painter, *option);
        if (spin->frame)
            canvas.Field();
        if (spin->buttonSymbols != QAbstractSpinBox::NoButtons)
        {
            // Each arrow dims by itself when the box can step no further in its direction.
            canvas.Chevron(Canvas::ToUnits(part(SC_SpinBoxUp)), Direction::kUp,
                           spin->stepEnabled & QAbstractSpinBox::StepUpEnabled);
            canvas.Chevron(Canvas::ToUnits(part(SC_SpinBoxDown)), Direction::kDown,
                           spin->stepEnabled & QAbstractSpinBox::StepDownEnabled);
        }
    }
    else
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

int ThemeStyle::pixelMetric(PixelMetric metric, QStyleOption const* option, QWidget const* widget) const
{
    switch (metric)
    {
    case PM_ScrollBarExtent:
        return Scaled(kScrollBarWidth);
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        // At a scale of 1.5 these come to 21 pixels. The slider's handle shares the size, which
        // leaves one unit free on either side of the knob of 12.
        return Scaled(kMarkSize);
    case PM_HeaderMargin:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarHMargin:
    case PM_ToolTipLabelFrameWidth:
        return Scaled(kPadding);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return Scaled(kLabelSpacing);
    case PM_FocusFrameHMargin:
        return Scaled(kPadding / 2);
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuBarItemSpacing:
        return 0;
    case PM_HeaderDefaultSectionSizeHorizontal:
        // The width of a column that nobody has sized, for text at the UI scale.
        return Scaled(QProxyStyle::pixelMetric(metric, option, widget));
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_ListViewIconSize:
    case PM_TreeViewIndentation:
        return Scaled(kIconSize);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ThemeStyle::styleHint(StyleHint hint, QStyleOption const* option, QWidget const* widget,
                          QStyleHintReturn* result) const
{
    switch (hint)
    {
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
    case SH_Menu_SupportsSections:
        return false;
    case SH_Table_GridLineColor:
        // A style hint can return only an `int`, so the colour travels as its packed 32-bit value.
        return static_cast<int>(quelm::qt::ToQColor(GetRoleColor(ColorRole::kDivider)).rgba());
    case SH_DialogButtonLayout:
        return QDialogButtonBox::GnomeLayout;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize ThemeStyle::sizeFromContents(ContentsType type, QStyleOption const* option, QSize const& contents,
                                   QWidget const* widget) const
{
    // Most cases below use Fusion's size as a floor: `expandedTo` only ever raises it, so a row of
    // 17 pixels becomes 22 at a scale of 1 and a taller one stays.
    QSize const size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    auto const* const item = qstyleoption_cast<QStyleOptionMenuItem const*>(option);

    switch (type)
    {
    case CT_MenuItem:
        return item ? GetMenuItemSize(*item) : size;
    case CT_MenuBarItem:
        // Text of 40 pixels takes 58 at a scale of 1, with 9 on either side.
        return {contents.width() + Scaled(2 * kMenuBarPadding), std::max(contents.height(), Scaled(kMenuBarHeight))};
    case CT_ItemViewItem:
    case CT_HeaderSection:
        return size.expandedTo({0, Scaled(kRowHeight)});
    case CT_PushButton:
        return size.expandedTo({contents.width() + Scaled(2 * kButtonPadding), Scaled(kControlHeight)});
    case CT_ComboBox:
        // Qt makes the popup as wide as the box would be for its widest item, in the frame of a panel. It rounds the
        // width of the text to the nearest pixel, and a row up.
        if (proxy()->styleHint(SH_ComboBox_Popup, option, widget))
        {
            constexpr int kRounding = 1;
            int const popupFrame = 2 * pixelMetric(PM_DefaultFrameWidth, option, widget);
            // With contents of 100 pixels, a scale of 1 and a frame of 1 pixel, this is 100 + 1 +
            // 36 + 2 = 139.
            int const width = contents.width() + kRounding + GetMenuTextMargins() + popupFrame;
            return size.expandedTo({width, Scaled(kControlHeight)});
        }
        // A box whose list is not styled like a menu needs no extra width, just the least height.
        [[fallthrough]];
    case CT_LineEdit:
    case CT_SpinBox:
        return size.expandedTo({0, Scaled(kControlHeight)});
    default:
        return size;
    }
}

QRect ThemeStyle::subElementRect(SubElement element, QStyleOption const* option, QWidget const* widget) const
{
    QRect const rect = QProxyStyle::subElementRect(element, option, widget);
    auto const* const frame = qstyleoption_cast<QStyleOptionFrame const*>(option);
    // The text moves in only where `drawPrimitive` draws a field around it; a field without a
    // frame keeps Fusion's rectangle.
    bool const framedText = element == SE_LineEditContents && frame && frame->lineWidth > 0;
    return framedText ? rect.adjusted(Scaled(kFieldIndent), 0, -Scaled(kFieldIndent), 0) : rect;
}

QRect ThemeStyle::subControlRect(ComplexControl control, QStyleOptionComplex const* option, SubControl part,
                                 QWidget const* widget) const
{
    // Qt also uses these rectangles to find the part under the mouse, so clicks and drags agree
    // with the thumb that is drawn.
    if (auto const* const bar = qstyleoption_cast<QStyleOptionSlider const*>(option); bar && control == CC_ScrollBar)
        return GetScrollBarPart(*bar, part);

    QRect const rect = QProxyStyle::subControlRect(control, option, part, widget);
    // Indented on the left only, because the arrow lies at the other end.
    return control == CC_ComboBox && part == SC_ComboBoxEditField ? rect.adjusted(Scaled(kFieldIndent), 0, 0, 0) : rect;
}

} // namespace kivui::qt
