/*
 * Shows progress items, grouped by category, in a scrolling Qt list that hangs in a `UI_Node`
 * tree. A change reported by `ProgressCategoryContainer` runs `ProgressList::Refresh`, which
 * passes down through the category rows to the item rows, and each level reads its model anew.
 * `RowColumn` matches models to widgets at both levels, so that a refresh updates the rows in
 * place instead of building them again. In the other direction, the buttons of an item row send
 * their requests straight to the `ProgressItem`.
 */
#include <kivui/utility/ProgressCategoryContainerViewController.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/DrawUtils.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/Strings.h>
#include <quelm/qt/PainterQuelm.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace kivui::utility {

namespace {

using skins::core::ColorRole;
using skins::core::utilities::GetRoleColor;
using ProgressState = ProgressItem::ProgressState;

constexpr int kBarHeight = 4;
constexpr int kItemSpacing = 4;
constexpr int kCategorySpacing = 2;
// `QMargins` takes left, top, right, bottom: 6 above and below each item, nothing at its sides.
constexpr QMargins kItemMargins(0, 6, 0, 6);
constexpr QMargins kCategoryMargins(0, 0, 0, 8);
constexpr QMargins kListMargins(12, 10, 12, 10);

/// A status may quote a server's whole error page.
constexpr std::size_t kMaxStatusLength = 400;

QString Localized(std::string_view key)
{
    return QString::fromStdU16String(kivcore::config::WideLocalizedString(key));
}

RectT<float> GetBounds(QWidget const& widget)
{
    return ToFloatRect(RectT<int>(0, 0, widget.width(), widget.height()));
}

/// One line of plain text that gives way to an ellipsis, and never widens the list.
class Line : public QLabel
{
public:
    explicit Line(ColorRole role) : mRole(role)
    {
        setTextFormat(Qt::PlainText);
        // The ignored width, with the zero in `sizeHint`, lets the layout make the line as narrow
        // as it likes; `paintEvent` then elides to the width that it was given.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(quelm::qt::ToQColor(GetRoleColor(mRole)));
        // `simplified` turns line breaks into spaces, so a message of several lines still fits the
        // height of one.
        painter.drawText(rect(), alignment(), fontMetrics().elidedText(text().simplified(), Qt::ElideRight, width()));
    }

private:
    ColorRole mRole;
};

class Bar : public QWidget
{
public:
    Bar() { setFixedHeight(kBarHeight); }

    void Show(ProgressItem::Snapshot const& item)
    {
        // A fraction outside 0 to 1 would paint past the ends of the bar.
        mFraction = std::clamp(item.fraction, 0.0f, 1.0f);
        mStopped = item.state == ProgressState::kPaused || item.state == ProgressState::kCanceled;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        quelm::qt::PainterQuelm drawing(painter);
        RectT<float> rect = GetBounds(*this);
        drawing.FillRoundedRect(rect, rect.height / 2, GetRoleColor(ColorRole::kBorder));
        // The filled part covers the track from the left: at 0.25, a bar 200 wide gets 50 in the
        // accent colour. Half the height as radius, 2 for a height of 4, makes the ends round.
        rect.width *= mFraction;
        drawing.FillRoundedRect(rect, rect.height / 2,
                                GetRoleColor(mStopped ? ColorRole::kDisabledText : ColorRole::kAccent));
    }

private:
    float mFraction = 0;
    bool mStopped = false;
};

class IconButton : public QAbstractButton
{
public:
    explicit IconButton(std::function<void()> action)
    {
        // Makes Qt repaint the button when the pointer enters or leaves, which the highlight in
        // `paintEvent` depends on.
        setAttribute(Qt::WA_Hover);
        // A click does not take the focus, so the focus highlight does not linger on a button
        // after the mouse has used it.
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, [action = std::move(action)] { ui::CallReportingErrors(action); });
    }

    void SetFace(std::string icon, QString const& name)
    {
        mIcon = std::move(icon);
        // The text is not painted. It names the button for screen readers, as the icon alone would
        // say nothing.
        setText(name);
        setToolTip(name);
        update();
    }

    QSize sizeHint() const override
    {
        // One and a half lines of text: a font height of 16 gives a button of 24 by 24.
        int const side = fontMetrics().height() * 3 / 2;
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr float kRadius = 4;
        QPainter painter(this);
        quelm::qt::PainterQuelm drawing(painter);
        if (isDown() || underMouse() || hasFocus())
            drawing.FillRoundedRect(GetBounds(*this), kRadius,
                                    GetRoleColor(isDown() ? ColorRole::kControlDown : ColorRole::kHover));
        utils::DrawIcon(&drawing, mIcon, GetBounds(*this), GetRoleColor(ColorRole::kText));
    }

private:
    std::string mIcon;
};

// The first match wins: an item's own message hides even its final state, and the percentage
// appears only for an item without a message that is neither done nor cancelled.
QString DescribeState(ProgressItem::Snapshot const& item)
{
    if (!item.statusMessage.empty())
        return QString::fromStdU16String(item.statusMessage);
    if (item.state == ProgressState::kDone)
        return Localized("$$$/kivui/Progress/Done=Done");
    if (item.state == ProgressState::kCanceled)
        return Localized("$$$/kivui/Progress/Canceled=Canceled");

    // The cast cuts off rather than rounds, so 0.996 reads 99% and an unfinished item does not
    // claim 100%.
    QString const percent = QString::number(static_cast<int>(item.fraction * 100)) + '%';
    QString const detail = item.state == ProgressState::kPaused ? Localized("$$$/kivui/Progress/Paused=Paused")
                                                                : QString::fromStdU16String(item.toolTip);
    return detail.isEmpty() ? percent : percent + " · " + detail;
}

class ItemRow : public QWidget
{
public:
    explicit ItemRow(intrusive_ptr<ProgressItem> const& item)
        : mItem(item),
          mPause(new IconButton([item] { item->RequestPauseResume(); })),
          mCancel(new IconButton([item] { item->RequestCancel(); }))
    {
        mCancel->SetFace("ProgressCancel", Localized("$$$/kivui/Progress/Cancel=Cancel"));

        auto* const grid = new QGridLayout(this);
        grid->setContentsMargins(kItemMargins);
        grid->setSpacing(kItemSpacing);
        grid->setColumnStretch(0, 1);
        grid->addWidget(mTitle, 0, 0);
        grid->addWidget(mBar, 1, 0);
        grid->addWidget(mStatus, 2, 0);
        // Both buttons span the three text rows, so they stand centred beside title, bar and
        // status, while column 0 takes the spare width.
        grid->addWidget(mPause, 0, 1, 3, 1, Qt::AlignCenter);
        grid->addWidget(mCancel, 0, 2, 3, 1, Qt::AlignCenter);
    }

    void Refresh()
    {
        // One snapshot feeds title, bar, status and tool tip, so they all show the same moment.
        // The message is shortened in this copy first, because both the status line and the tool
        // tip use it.
        ProgressItem::Snapshot item = mItem->GetSnapshot();
        item.statusMessage =
            kivcore::utility::TruncateUIStringInMiddle(item.statusMessage, kMaxStatusLength, /*tailFraction=*/0);
        mTitle->setText(QString::fromStdU16String(item.title));
        mBar->Show(item);
        mStatus->setText(DescribeState(item));

        // A tool tip would act on a server's markup.
        QString const tip = QString::fromStdU16String(item.statusMessage.empty() ? item.toolTip : item.statusMessage);
        // The tags make Qt treat the tip as rich text, which wraps long lines, and the escaping
        // makes any markup in it show as plain characters. An empty tip stays empty, as bare tags
        // would count as a text to show.
        setToolTip(tip.isEmpty() ? tip : "<qt>" + tip.toHtmlEscaped() + "</qt>");

        if (item.state == ProgressState::kPaused)
            mPause->SetFace("ProgressResume", Localized("$$$/kivui/Progress/Resume=Resume"));
        else
            mPause->SetFace("ProgressPause", Localized("$$$/kivui/Progress/Pause=Pause"));
        // A hidden button gives its column back to the text.
        mPause->setVisible(mItem->CanPauseResume());
        mCancel->setVisible(mItem->CanCancel());
    }

private:
    intrusive_ptr<ProgressItem> mItem;
    // Made without a parent; adding them to the grid, which belongs to this row, makes the row
    // their owner.
    Line* mTitle = new Line(ColorRole::kText);
    Bar* mBar = new Bar;
    Line* mStatus = new Line(ColorRole::kDimText);
    IconButton* mPause;
    IconButton* mCancel;
};

/// A column with one row widget for each of a list of models. A row lasts as long as its model is listed, so that a
/// button survives the progress that is made between its press and its release.
template <typename Model, typename Row>
class RowColumn : public QVBoxLayout
{
public:
    RowColumn() { setSpacing(0); }

    /// New models come at the end of the list.
    void Refresh(std::vector<intrusive_ptr<Model>> const& models)
    {
        std::map<Model const*, Row*> rows;
        for (auto const& model : models)
        {
            // Takes the row out of the old map, so that what remains there after the loop is the
            // rows whose models are gone. With rows for A and B and the models B and C, B's row
            // moves over, C gets a new one, and A's is left to be removed. Each model may be
            // listed only once, as rows are found by its address. That address cannot pass to
            // another model meanwhile, because the row holds a reference to its model.
            auto known = mRows.extract(model.get());
            Row* const row = rows[model.get()] = known ? known.mapped() : new Row(model);
            // A known row keeps its place in the layout, and a new one goes below the rest.
            if (!known)
                addWidget(row);
            row->Refresh();
        }
        for (auto const& [model, row] : std::exchange(mRows, std::move(rows)))
        {
            // Hiding takes the row out of the layout at once. Its deletion waits for the event
            // loop, so that a row whose own button set off this refresh is not destroyed in the
            // middle of its click.
            row->hide();
            row->deleteLater();
        }
    }

private:
    std::map<Model const*, Row*> mRows;
};

class CategoryRow : public QWidget
{
public:
    explicit CategoryRow(intrusive_ptr<ProgressCategory> category) : mCategory(std::move(category))
    {
        QFont font;
        font.setWeight(QFont::DemiBold);
        mTitle->setFont(font);

        auto* const column = new QVBoxLayout(this);
        column->setContentsMargins(kCategoryMargins);
        column->setSpacing(kCategorySpacing);
        column->addWidget(mTitle);
        column->addLayout(mItems);
    }

    void Refresh()
    {
        QString title = QString::fromStdU16String(mCategory->GetTitle());
        int const processing = mCategory->GetNumberOfProcessingProgressItems();
        // The count appears only if the category asks for it and something is being processed, as
        // in "Title (3)".
        if (mCategory->GetShowNumberOfProcessingProgressItems() && processing > 0)
            title += " (" + QString::number(processing) + ')';
        mTitle->setText(title);
        mItems->Refresh(mCategory->GetProgressItems());
    }

private:
    intrusive_ptr<ProgressCategory> mCategory;
    Line* mTitle = new Line(ColorRole::kStrongText);
    RowColumn<ProgressItem, ItemRow>* mItems = new RowColumn<ProgressItem, ItemRow>;
};

class ProgressList : public QScrollArea
{
public:
    ProgressList()
    {
        mEmptyText->setText(Localized("$$$/kivui/Progress/Empty=Nothing is in progress."));
        mEmptyText->setAlignment(Qt::AlignCenter);

        auto* const content = new QWidget;
        auto* const column = new QVBoxLayout(content);
        column->setContentsMargins(kListMargins);
        column->addLayout(mCategories);
        // The stretches above and below the empty text centre it. When the text is hidden, they
        // push the categories to the top instead.
        column->addStretch();
        column->addWidget(mEmptyText);
        column->addStretch();

        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content follows the width of the viewport, so long lines are elided and need no
        // horizontal scrolling.
        setWidgetResizable(true);
        // The scroll area becomes the owner of the content, whose layout must be in place by this
        // call.
        setWidget(content);
    }

    void Refresh()
    {
        auto categories = ProgressCategoryContainer::GetInstance().GetProgressCategories();
        // Categories without items get no heading, and if none is left the empty text shows.
        std::erase_if(categories, [](auto const& category) { return category->GetProgressItems().empty(); });
        mCategories->Refresh(categories);
        mEmptyText->setVisible(categories.empty());
    }

private:
    RowColumn<ProgressCategory, CategoryRow>* mCategories = new RowColumn<ProgressCategory, CategoryRow>;
    Line* mEmptyText = new Line(ColorRole::kDimText);
};

} // namespace

ProgressCategoryContainerViewController::ProgressCategoryContainerViewController()
    : mView(MakeRef<ui::UI_WidgetView>(new ProgressList))
{}

void ProgressCategoryContainerViewController::AttachProgressCategoryContainerTree(ui::UI_Node& container)
{
    container.ChildPushBack(mView);
    UpdateSize(container.UI_GetLocalRectF());
    mView->UI_Show(true);

    // The cast relies on the constructor, which gives the view a `ProgressList`. The callback
    // keeps `this`, so the subscription is held in a member and must not outlast the controller.
    auto const refresh = [this] { static_cast<ProgressList*>(mView->GetWidget())->Refresh(); };
    mSubscription = ProgressCategoryContainer::GetInstance().Subscribe(refresh);
    // Fills the list now, without waiting for the next change.
    refresh();
}

// The rectangle is in the coordinates of the container that the view was attached to.
void ProgressCategoryContainerViewController::UpdateSize(RectT<float> const& rect)
{
    mView->UI_SetLocalRectF(rect);
}

} // namespace kivui::utility
