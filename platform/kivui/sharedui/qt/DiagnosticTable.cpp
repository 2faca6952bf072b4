#include <kivui/sharedui/qt/DiagnosticTable.h>

#include <kivui/ui/UI_NodeManager.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/threads/ThreadActivity.h>

#include <QHeaderView>
#include <QPainter>

namespace kivui::sharedui {

namespace {

namespace debug = kivcore::debug;
using kivcore::threads::HighPrecisionTime;
using kivcore::utility::NumberToString;

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;

QString ToLocalizedQString(std::string_view key)
{
    return QString::fromStdU16String(kivcore::config::WideLocalizedString(key));
}

std::string ToMilliseconds(HighPrecisionTime::Ticks ticks)
{
    return NumberToString(HighPrecisionTime::ConvertToSeconds(ticks) * 1000, /*decimalPlaces=*/2);
}

} // namespace

DiagnosticTable* DiagnosticTable::NewDebugDatabaseTable()
{
    auto const read = [] {
        Rows rows;
        for (auto const& [key, entry] : debug::DebugDatabase::Get().GetEntries())
            rows.push_back({key, entry.value, entry.defaultValue});
        return rows;
    };
    auto const set = [](auto const& key, auto const& value) { debug::DebugDatabase::Get().SetEntry(key, value); };
    return new DiagnosticTable(
        {"$$$/kivui/Console/Entry=Entry", "$$$/kivui/Console/Value=Value", "$$$/kivui/Console/Default=Default"},
        "$$$/kivui/Console/NoEntries=An entry is listed once the application has read it.", read, set);
}

DiagnosticTable* DiagnosticTable::NewTraceVolumeTable()
{
    auto const read = [] {
        Rows rows;
        for (auto const& [category, volume] : debug::GetTraceVolumes())
            rows.push_back({category, NumberToString(volume)});
        return rows;
    };
    auto const set = [](auto const& category, auto const& text) {
        if (auto const volume = kivcore::utility::StringToNumber<int>(text); volume >= debug::kTraceSilent)
            debug::SetTraceVolume(category, *volume);
        else
            ui::UI_NodeManager::Get().Beep();
    };
    return new DiagnosticTable({"$$$/kivui/Console/Category=Category", "$$$/kivui/Console/Volume=Volume"},
                               "$$$/kivui/Console/NoCategories=A category is listed once the application has used it.",
                               read, set);
}

DiagnosticTable* DiagnosticTable::NewCodeProfilerTable()
{
    auto const read = [] {
        Rows rows;
        for (auto const& [label, total] : kivcore::threads::GetActivityTotals())
            rows.push_back(
                {label, NumberToString(total.count), ToMilliseconds(total.time), ToMilliseconds(total.longest)});
        return rows;
    };
    return new DiagnosticTable({"$$$/kivui/Console/Activity=Activity", "$$$/kivui/Console/Runs=Runs",
                                "$$$/kivui/Console/Total=Total (ms)", "$$$/kivui/Console/Longest=Longest (ms)"},
                               "$$$/kivui/Console/NoActivities=No job or command has run yet.", read, /*set=*/nullptr);
}

DiagnosticTable::DiagnosticTable(std::vector<std::string_view> const& headingKeys, std::string_view emptyTextKey,
                                 std::function<Rows()> read, Setter set)
    : QTableWidget(0, static_cast<int>(headingKeys.size())),
      mEmptyText(ToLocalizedQString(emptyTextKey)),
      mRead(std::move(read)),
      mSet(std::move(set))
{
    constexpr int kRowPadding = 8;
    constexpr int kColumnWidthInLines = 8;
    QStringList headings;
    for (std::string_view const key : headingKeys)
        headings.push_back(ToLocalizedQString(key));
    setHorizontalHeaderLabels(headings);
    horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    horizontalHeader()->setDefaultSectionSize(fontMetrics().height() * kColumnWidthInLines);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);

    connect(this, &QTableWidget::itemChanged, [this](QTableWidgetItem const* value) {
        ui::CallReportingErrors(
            [&] { mSet(item(value->row(), kNameColumn)->text().toStdString(), value->text().toStdString()); });
    });
}

void DiagnosticTable::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (rowCount() > 0)
        return;

    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, mEmptyText);
}

void DiagnosticTable::Refresh()
{
    if (state() == EditingState)
        return;

    QSignalBlocker const silence(this);
    Rows const rows = mRead();
    if (rows.empty() != (rowCount() == 0))
        viewport()->update();
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row)
    {
        for (int column = 0; column < columnCount(); ++column)
        {
            if (!item(row, column))
                setItem(row, column, new QTableWidgetItem);
            QTableWidgetItem* const cell = item(row, column);
            cell->setFlags(cell->flags().setFlag(Qt::ItemIsEditable, mSet && column == kValueColumn));
            cell->setText(
                QString::fromStdString(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
        }
    }
}

} // namespace kivui::sharedui
