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
    if (auto const* const text = state->Find<std::u16string>(kTextKey))
        mEdit->setPlainText(QString::fromStdU16String(*text));
}

} // namespace workbench
