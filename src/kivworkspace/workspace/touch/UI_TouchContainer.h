#pragma once

#include <kivworkspace/workspace/touch/UI_ClientSubview.h>
#include <kivworkspace/workspace/touch/UI_TouchContainerInterface.h>

#include <kivui/controls/UI_TileList.h>

namespace kivui::controls {
class UI_TouchPopupContainer;
}

namespace kivworkspace::workspace {
class TabPanel;
class TouchTopLevelWindow;
} // namespace kivworkspace::workspace

namespace kivworkspace::sharedui {

/// The library's touch container: a strip of tiles over a client view, in a frame. It places itself on the main touch
/// window as it is made, and it and its popup or bar hold each other until `BeforeRemove`.
class KIVWORKSPACE_API UI_TouchContainer : public kivui::ui::UI_SubView, public UI_TouchContainerInterface
{
public:
    explicit UI_TouchContainer(CreationParams const& params);
    ~UI_TouchContainer() override;

    virtual std::u16string const& GetName() const { return mName; }
    float GetMinimumWidth() const { return mMinimumSize.x; }
    float GetMinimumHeight() const { return mMinimumSize.y; }
    kivui::controls::UI_TileList& GetTileStrip() const { return *mTileStrip; }

    /// One of the two is null, and both are while the container has no place.
    kivui::controls::UI_TouchPopupContainer* GetPopup() const;
    workspace::TabPanel* GetBorderPanel() const;

    /// Whether it floats at a place that the host has not chosen, and so moves with the window.
    bool HangsFromWindow() const { return !mPinned && mHasDefaultAnchor && mAtDefaultPosition; }

    /// Takes the container out of its popup or bar.
    virtual void BeforeRemove();

    bool GetIsPersistent() const override { return mPersistent; }
    void SetIsPersistent(bool persistent) override;
    bool GetIsPinned() const override { return mPinned; }
    void SetIsPinned(bool pinned) override;
    float GetBorderWidth() const override { return mBorderWidth; }
    void SetBorderWidth(float width, bool relayout) override;
    workspace::InsertionType GetInsertionType() const override { return mSide; }
    void SetInsertionType(workspace::InsertionType /*side*/, bool /*relayout*/) override {}
    intrusive_ptr<UI_SubView> GetClientContainer() const override { return mClient; }
    bool IsShown() const override { return mClient->UI_IsShown(); }
    void DisplayContainer(bool show, intrusive_ptr<UI_Node> launcher) override;
    void UI_InstallVisibiltyChangedNotifyFunction(kivui::SharedFunction<void(bool)> function) override;
    std::u16string const& GetTitle() const override { return mTitle; }
    void SetTitle(std::u16string const& title) override { mTitle = title; }
    void SetShowTitle(bool /*show*/) override {}
    void Relayout() override;
    void SetIgnoreScale(bool ignore) override;
    PointT<float> GetGlobalAnchorPosition() const override { return mAnchor; }
    void SetGlobalAnchorPosition(PointT<float> const& point, bool relayout) override;
    void UI_SetPosition(PointT<float> const& point) override;
    void RestoreToDefault() override;
    bool GetProperty(std::string const& name, boost::any& value) const override;
    bool SetProperty(std::string const& name, boost::any const& value) override;
    void InstallPropertyChangeFunction(std::string const& /*name*/,
                                       kivui::SharedFunction<void(kivui::ui::Message*)> /*function*/) override
    {}

    void UI_Show(bool show) override;
    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoCursor(UI_Node* target, PointT<float> const& point, kivui::ui::ModKeys modKeys) override;

protected:
    virtual void SetParent();
    virtual void RemoveParent();
    virtual void SetParentVisibilty(bool show);
    /// With `fit`, a popup that the host has not positioned is kept inside the window's centre area.
    virtual void RelayoutParent(bool fit);
    virtual void RelayoutChildren(bool withClient);
    virtual void OnClientRectChange();
    void OnParentRectChange();

    virtual PointT<float> CalculateCurrentSize();
    virtual PointT<float> CalculateClientTopLeft() const;
    virtual PointT<float> GetBorderSize() const { return {2 * mBorderWidth, 2 * mBorderWidth}; }
    virtual void SetDefaultGlobalAnchorPoint();
    virtual RectT<float> GetPopupGlobalRect() const;
    virtual void FitPopupToCentreFrame(RectT<float>& rect) const;

    virtual void DrawBackground(quelm::Quelm* drawing) const;
    virtual void DrawBorder(quelm::Quelm* drawing) const;

    // For subclasses

    /// Room for views beside the client view.
    virtual PointT<float> GetAddonSize() const { return {}; }
    virtual void AdjustTopViewSizeOnClientSizeUpdate() {}
    virtual void OnClientVisibiltyChange(bool /*shown*/) {}
    virtual void OnMouseDownOutsidePopupRect(intrusive_ptr<UI_Node> /*pressed*/) {}

private:
    friend class UI_ClientSubview;

    void Init();
    void InitTopContent();
    void PlaceInPopup();
    void PlaceInBorderPanel();
    void RegisterPopup();
    void UnregisterPopup();
    void OnTouchPopupContainerDismiss();
    void TellVisibility(bool shown) const;

    /// What the container has around its client view.
    PointT<float> GetTrimSize() const;
    PointT<float> RaisedToMinimum(PointT<float> const& size) const;

    intrusive_ptr<UI_ClientSubview> mClient = kivui::MakeRef<UI_ClientSubview>();
    intrusive_ptr<kivui::controls::UI_TileList> mTileStrip = kivui::MakeRef<kivui::controls::UI_TileList>();
    /// The popup or the border panel.
    intrusive_ptr<UI_Node> mHolder;

    std::u16string mName;
    std::u16string mTitle;
    workspace::InsertionType mSide;
    PointT<float> mMinimumSize;
    PointT<float> mAnchor;
    float mBorderWidth;
    bool mPersistent;
    bool mPinned;
    bool mHasDefaultAnchor = true;
    bool mAtDefaultPosition = true;

    kivui::SharedFunction<void(bool)> mVisibilityFunction;
    kivcore::utility::SlotList<void(RectT<float> const&)> mClientSlots;
    kivcore::utility::SlotList<void(RectT<float> const&)> mHolderSlots;
    kivcore::utility::SlotList<void()> mCommitSlots;
    kivcore::utility::SlotList<void(UI_Node*)> mOutsidePressSlots;
};

} // namespace kivworkspace::sharedui
