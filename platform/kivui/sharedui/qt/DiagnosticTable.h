#pragma once

#include <QTableWidget>

#include <functional>
#include <vector>

namespace kivui::sharedui {

/// A table of named values from the core library. Where the values can be set, the second column is editable.
class DiagnosticTable : public QTableWidget
{
public:
    static DiagnosticTable* NewDebugDatabaseTable();
    static DiagnosticTable* NewTraceVolumeTable();
    static DiagnosticTable* NewCodeProfilerTable();

    /// Reads the values again, unless the user is editing one.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Rows = std::vector<std::vector<std::string>>;
    using Setter = std::function<void(std::string const& name, std::string const& value)>;

    DiagnosticTable(std::vector<std::string_view> const& headingKeys, std::string_view emptyTextKey,
                    std::function<Rows()> read, Setter set);

    /// Says why there are no rows yet.
    QString mEmptyText;
    std::function<Rows()> mRead;
    Setter mSet;
};

} // namespace kivui::sharedui
