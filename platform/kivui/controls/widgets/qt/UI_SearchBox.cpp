/*
 * Puts a magnifying glass into the left end of a line edit and gives the field a localized prompt.
 * The glass is a child widget of the field and filters its events: each resize makes it a square
 * of the field's height and moves the text clear of it. Painting goes through the search box's
 * node, which supplies the units and the colour.
 */
#include <kivui/controls/widgets/UI_SearchBox.h>

#include <kivui/controls/widgets/qt/NodePainting.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/DrawUtils.h>

#include <kivcore/config/Localizer.h>

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace kivui::controls {

namespace {

/// A square at the left end of the field, which the text leaves free.
class MagnifyingGlass final : public QWidget
{
public:
    MagnifyingGlass(UI_SearchBox& box, QLineEdit& field) : QWidget(&field), mBox(&box), mField(field)
    {
        // Lets a click on the glass reach the field below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The field has some padding of its own.
        constexpr double kTextIndent = 0.7;
        if (event->type() == QEvent::Resize)
        {
            resize(mField.height(), mField.height());
            // In a field 20 high, the glass is 20 wide and the text margin 14.
            mField.setTextMargins(kivcore::geom::RoundToInt(kTextIndent * mField.height()), 0, 0, 0);
        }
        // False passes the event on, so the field still handles its own resize.
        return false;
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!mBox)
            return;

        QPainter painter(this);
        qt::PaintInNodeUnits(painter, *mBox, [this](quelm::Quelm& drawing) {
            utils::DrawIcon(&drawing, "Search", qt::ToNodeRect(*mBox, rect()),
                            skins::core::utilities::GetRoleColor(*mBox, skins::core::ColorRole::kDimText));
        });
    }

    WeakRef<UI_SearchBox> mBox;
    QLineEdit& mField;
};

} // namespace

UI_SearchBox::UI_SearchBox()
{
    // The field owns the glass as its Qt parent and deletes it, so no pointer is kept.
    new MagnifyingGlass(*this, static_cast<QLineEdit&>(*GetWidget()));
    SetPrompt(kivcore::config::WideLocalizedString("$$$/kivui/controls/SearchBox/Prompt=Search"));
}

void UI_SearchBox::SetPrompt(std::u16string const& prompt)
{
    static_cast<QLineEdit&>(*GetWidget()).setPlaceholderText(QString::fromStdU16String(prompt));
}

} // namespace kivui::controls
