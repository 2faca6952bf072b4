#include "NotesPanel.h"

#include "../Appearance.h"

#include <QPlainTextEdit>

namespace workbench {

namespace {

constexpr char kTextKey[] = "Text";

} // namespace

NotesPanel::NotesPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kNotes), mEdit(SetContent(new QPlainTextEdit))
{
    mEdit->setPlaceholderText("Notes are kept with the workspace.");
    mEdit->document()->setDocumentMargin(Scaled(kTextMargin));
}

void NotesPanel::DoSaveStateData(PropList* state)
{
    state->SetValue(kTextKey, mEdit->toPlainText().toStdU16String());
}

void NotesPanel::DoLoadStateData(PropList* state)
{
    mEdit->setPlainText(QString::fromStdU16String(state->GetValueOr(kTextKey, std::u16string())));
}

} // namespace workbench
