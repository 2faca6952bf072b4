/*
 * Puts a ToolsTab into the top border of a DockingTest window and fills it with buttons for the
 * tests on tools. Squares answers image requests from memory, so the pictures available are those
 * that the test has added. AddButton ties the parts together: it makes the tools and their button,
 * sends the button's reports to `reports`, hands the button to the ToolMap and lays the tab out
 * again.
 */
#pragma once

#include "support/ScratchFolder.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/savedworkspaces/Manager.h>
#include <kivworkspace/tools/ToolMap.h>
#include <kivworkspace/tools/ToolPictureButton.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivcore/config/Error.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QBuffer>

namespace test {

using namespace kivworkspace::sharedui;
using kivui::MakeRef;
using kivui::ui::UI_NodeManager;
using testing::ElementsAre;

/// Matches a function that raises the error of these numbers.
inline auto Raises(int domain, int code)
{
    using kivcore::config::kiv_exception;
    return testing::Throws<kiv_exception>(testing::AllOf(testing::Property(&kiv_exception::GetNumber1, domain),
                                                         testing::Property(&kiv_exception::GetNumber2, code)));
}

/// Images that are squares of one colour.
class Squares : public kivui::utility::ResourceManager
{
public:
    void AddPNG(std::string const& name, QColor const& color)
    {
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(color);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        mFiles[name + ".png"] = buffer.data().toStdString();
    }

    void AddSVG(std::string const& name)
    {
        mFiles[name + ".svg"] =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"><rect width="12" height="12"/></svg>)";
    }

    std::optional<std::string_view> GetBinary(std::string const& name, std::string const& type) const override
    {
        // Name "11" with type "png" looks up "11.png". The view returned points into mFiles and
        // stays good while that entry is unchanged; adding an image under the same name again
        // replaces the bytes beneath it.
        auto const file = mFiles.find(name + '.' + type);
        return file == mFiles.end() ? std::nullopt : std::optional<std::string_view>(file->second);
    }

private:
    std::map<std::string, std::string> mFiles;
};

/// An empty tools tab in the top border, above [A].
class ToolsTest : public DockingTest
{
protected:
    ToolsTest()
        : manager(*workspace, (scratch / "").u16string(), (scratch / "").u16string(),
                  (scratch / "settings").u16string(), nullptr, /*sizeMainFrame=*/false)
    {
        manager.Initialize();
        Build("[A]");
        manager.CreateUserWorkspace(u"Only");
        tab = MakeRef<ToolsTab>(manager, workspace.get(), nullptr, /*wantsFocus=*/true, "Tools", u"Tools");
        MainWindow().SetStaticElement(tab, InsertionType::kTop, /*relayout=*/true);
        Settle();
    }

    ~ToolsTest() override
    {
        // Undoes the set-up while the members still live: the buttons were made with `images` and
        // `imageCache` and report to `reports`, so they are taken off before those are destroyed.
        map.RemoveAllButtonsFromToolTab(tab.get());
        MainWindow().RemoveStaticElement(InsertionType::kTop, /*relayout=*/false);
    }

    /// Tool 11 is named "Tool 11", and its image "11". Each report of the button adds the selected tool to `reports`.
    ToolPictureButton& AddButton(int id, std::vector<int> const& toolIDs,
                                 quelm::ImageFileType type = quelm::ImageFileType::kPNG)
    {
        // toolIDs needs at least one entry: the first makes the button and the rest become its
        // sub-tools, so {11, 12} gives a button for 11 with 12 as a sub-tool.
        intrusive_ptr<ToolPictureButton> button;
        for (int const toolID : toolIDs)
        {
            auto const tool =
                MakeRef<Tool>(toolID, QString("Tool %1").arg(toolID).toStdU16String(), std::to_string(toolID), type);
            if (button)
                button->AddSubTool(tool);
            else
                button = MakeRef<ToolPictureButton>(id, tool, images, imageCache);
        }
        // The callback holds a raw pointer, since an owning one inside the button's own callback
        // would keep the button alive for good.
        button->NotifyWhenChanged(
            [this, sender = button.get()](auto*) { reports.push_back(sender->GetSelectedTool()->GetID()); });
        map.AddButtonToToolTab(tab.get(), button);
        tab->RelayoutControls(tab->GetContentRect());
        return *button;
    }

    // Declared before manager, whose constructor takes its paths from it.
    ScratchFolder scratch;
    Manager manager;
    Squares images;
    kivui::utility::QuelmImageResourceCache imageCache;
    intrusive_ptr<ToolsTab> tab;
    ToolMap map;
    std::vector<int> reports;
};

} // namespace test
