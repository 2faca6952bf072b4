/*
 * Provides the script object that points an arrow popup at a control, along with the hooks to
 * supply text measuring and to hide all popups. New resolves the control's rectangle on the UI
 * thread, Show builds the popup and puts it into the object's slot, and Hide or the destructor
 * sends a job that clears the slot. Each slot is shared between its object, those jobs and a
 * global list, so it outlives whichever of them goes first. The list is guarded by a mutex, while
 * the slots' contents are confined to the UI thread.
 */
#include <kivworkspace/scripting/IndicatorOverlay.h>

#include <kivworkspace/panels/UI_ExtensionHostPopup.h>
#include <kivworkspace/scripting/ControlSearch.h>

#include <kivcore/utility/Immortal.h>
#include <kivscripting/ScriptException.h>
#include <kivscripting/factory/ScriptObjectDefinitionRegistrar.h>
#include <kivscripting/threads/UIThread.h>
#include <kivui/controls/UI_StaticText.h>

#include <mutex>

namespace kivworkspace::scripting {

namespace {

namespace threads = kivscripting::threads;
using kivcore::utility::Immortal;
using kivscripting::ExceptionType;
using kivscripting::ItemFlag;
using kivscripting::Parameter;
using kivscripting::ScriptException;
using sharedui::UI_ExtensionHostPopup;
using AnchorType = UI_ExtensionHostPopup::AnchorType;

constexpr std::chrono::milliseconds kUITimeOut(10000);
constexpr PointT<float> kSizeWithoutText(65.5f, 17);

/// The popup of one overlay, if it has one. Only the UI thread looks inside; the jobs that are sent there share it, so
/// they do not depend on the script object.
class PopupSlot
{
public:
    // The old popup goes first, so a slot shows at most one. The new one must not be null.
    void Replace(intrusive_ptr<UI_ExtensionHostPopup> const& popup)
    {
        HidePopup();
        mPopup = popup;
        popup->DisplayContainer(true);
    }

    void HidePopup()
    {
        // The member is cleared before the popup is touched, so a repeated or nested call finds
        // nothing to do.
        if (auto const popup = std::exchange(mPopup, nullptr))
        {
            popup->DisplayContainer(false);
            popup->RemoveParent();
        }
    }

private:
    intrusive_ptr<UI_ExtensionHostPopup> mPopup;
};

/// The slots that may hold a popup. One stays listed until its popup is hidden, even when its object is gone by then.
struct LiveOverlays
{
    // Guards the list only, not the popups inside the slots.
    std::mutex mutex;
    std::vector<std::shared_ptr<PopupSlot>> slots;
};

// A type of its own gives the provider its own Immortal instance, apart from any other function
// with the same signature.
struct DrawSupplierProvider : boost::function<quelm::SupplierInterface const*()>
{};

/// All zero when the path leads to no control.
RectT<float> GetControlGlobalRect(std::u16string const& path)
{
    try
    {
        kivui::ui::UI_Node const* const control = FindControlByPath(path);
        return control ? control->UI_LocalToGlobalF(control->UI_GetLocalRectF()) : RectT<float>();
    }
    catch (...)
    {
        // Whatever was thrown, callers see a ScriptException.
        throw ScriptException(ExceptionType::kUnknown);
    }
}

// Sizes the view to its text, so that the popup can take its size from the view.
intrusive_ptr<kivui::ui::UI_Node> MakeTextView(std::u16string const& text, quelm::SupplierInterface const& supplier)
{
    using kivui::ui::FontID;
    constexpr float kFontScale = 1.5f;
    constexpr float kInset = 2;
    constexpr PointT<float> kSpare(4, 5);

    float const fontSize = kivui::ui::GetFontSize(FontID::kControl) * kFontScale;
    quelm::FontP const font =
        supplier.NewFont(kivui::ui::GetFontName(FontID::kControl), quelm::FontStyle::kPlain, fontSize);

    // Measures line by line. In "ab\ncde" the first pass ends at 2 and measures "ab", the second
    // starts at 3, finds no further break, measures "cde" and ends the loop.
    float widestLine = 0;
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1)
    {
        end = text.find(u'\n', start);
        widestLine = std::max(widestLine, font->MeasureWidth(text.substr(start, end - start)));
    }
    // Fractions are dropped before the spare is added: a widest line of 80.7 gives a width of 84.
    // The height is then measured at that width.
    float const width = std::trunc(widestLine) + kSpare.x;
    float const height = std::trunc(font->MeasureHeight(text, width)) + kSpare.y;

    auto const view = kivcore::utility::MakeRef<kivui::controls::UI_StaticText>(text);
    view->SetCustomFontSize(fontSize);
    view->SetMultiLine(true);
    view->SetCustomTextColor({1, 1, 1});
    view->UI_SetLocalRectF(RectT<float>::FromEdges(kInset, kInset, width, height));
    view->UI_Show(true);
    return view;
}

/// `new IndicatorOverlay(ctrlPath, direction, text)` points at a control with an arrow popup.
class IndicatorOverlayObj : public kivscripting::ScriptObject
{
public:
    static constexpr char kScriptName[] = "IndicatorOverlay";

    // Listing the slot from the start lets ReleaseIndicatorOverlays reach it whenever a popup
    // appears.
    IndicatorOverlayObj() : ScriptObject(kScriptName)
    {
        std::scoped_lock const lock(Immortal<LiveOverlays>().mutex);
        Immortal<LiveOverlays>().slots.push_back(mSlot);
    }

    ~IndicatorOverlayObj() override
    {
        // The job captures the slot and not the object, which may be gone if the job runs after
        // the timeout. It hides the popup first and unlists the slot afterwards, taking the lock
        // only for the list.
        auto retire = [slot = mSlot] {
            slot->HidePopup();
            std::scoped_lock const lock(Immortal<LiveOverlays>().mutex);
            std::erase(Immortal<LiveOverlays>().slots, slot);
        };
        threads::DirectVoidCallOnUIThread(std::move(retire), kUITimeOut);
    }

    static void DefineScriptObject(kivscripting::ScriptDefinitionContext& context)
    {
        // Scripts see the anchor types as plain integers, and New casts them back.
        auto const number = [](AnchorType type) { return static_cast<int>(type); };

        context.DefineNamespace(
            {}, "A small overlay window pointing to a certain point in the applications user interface");
        context.DefineConstructor(
            &IndicatorOverlayObj::New,
            {Parameter::String("ctrlPath"),
             Parameter::Integer("direction", number(AnchorType::kRightEdge), number(AnchorType::kBottomEdge)),
             Parameter::String("text", u"")},
            "Construct new IndicatorOverlay object");
        // Show works on nodes and on the slot directly, without changing threads, whereas Hide
        // sends its work to the UI thread and so can be flagged thread-safe.
        context.DefineMethod("show", &IndicatorOverlayObj::Show, {}, ItemFlag::kUsesViews, "Show the overlay");
        context.DefineMethod("hide", &IndicatorOverlayObj::Hide, {}, ItemFlag::kThreadSafe, "Hide the overlay");
        context.DefineConstant("ANCHOR_RIGHT_EDGE", number(AnchorType::kRightEdge), "Anchor point right edge");
        context.DefineConstant("ANCHOR_LEFT_EDGE", number(AnchorType::kLeftEdge), "Anchor point left edge");
        context.DefineConstant("ANCHOR_TOP_EDGE", number(AnchorType::kTopEdge), "Anchor point top edge");
        context.DefineConstant("ANCHOR_BOTTOM_EDGE", number(AnchorType::kBottomEdge), "Anchor point bottom edge");
    }

private:
    // Answers false for an empty path and for a control that was not found or has an empty
    // rectangle; a failed call to the UI thread throws instead.
    bool New(std::u16string const& ctrlPath, int direction, std::u16string const& text)
    {
        mPath = ctrlPath;
        mDirection = static_cast<AnchorType>(direction);
        mText = text;
        if (ctrlPath.empty())
            return false;

        // Shared with the job, so a job that runs after the timeout still writes to valid memory.
        // The value is read only when the call succeeded.
        auto const rect = std::make_shared<RectT<float>>();
        if (!threads::CallFunctionOnUIThread_Syncronous([rect, ctrlPath] { *rect = GetControlGlobalRect(ctrlPath); },
                                                        kUITimeOut))
            throw ScriptException(ExceptionType::kUIThreadCallFailed);
        mControlRect = *rect;
        return !mControlRect.IsEmpty();
    }

    bool Show()
    {
        kivui::ui::UI_Node const* const control = FindControlByPath(mPath);
        // A control that is missing or not visible is no error: the call succeeds and leaves an
        // earlier popup as it is.
        if (!control || !control->UI_IsShown() || !control->UI_AreAllParentsVisible())
            return true;

        // The provider may be unset or return null. The popup then appears without text, in the
        // fixed size.
        auto const& provider = Immortal<DrawSupplierProvider>();
        quelm::SupplierInterface const* const supplier = provider ? provider() : nullptr;
        std::vector<intrusive_ptr<kivui::ui::UI_Node>> views;
        if (supplier && !mText.empty())
            views.push_back(MakeTextView(mText, *supplier));

        PointT<float> const size = views.empty() ? kSizeWithoutText : views.front()->UI_GetLocalRectF().Size();
        // The lookup above only decides whether to show; the popup is anchored to the rectangle
        // that New stored.
        mSlot->Replace(UI_ExtensionHostPopup::Create(mControlRect, size,
                                                     {/*showArrow=*/true, /*roundedCorners=*/true, mDirection}, views));
        return true;
    }

    bool Hide()
    {
        threads::DirectVoidCallOnUIThread([slot = mSlot] { slot->HidePopup(); }, kUITimeOut);
        return true;
    }

    /// Where the control was when the object was made.
    RectT<float> mControlRect;
    std::u16string mPath;
    std::u16string mText;
    AnchorType mDirection = AnchorType::kRightEdge;
    std::shared_ptr<PopupSlot> const mSlot = std::make_shared<PopupSlot>();
};

// Constructed during static initialization, so the class is registered without a call from
// elsewhere.
kivscripting::factory::ScriptObjectDefinitionRegistrar
    gOverlayRegistrar(kivscripting::factory::ScriptObjectDefinitionInitiator::For<IndicatorOverlayObj>());

} // namespace

// The swap leaves the previous provider in the parameter, which destroys it on return.
void SetDrawSupplierProvider(boost::function<quelm::SupplierInterface const*()> provider)
{
    Immortal<DrawSupplierProvider>().swap(provider);
}

// Must run on the UI thread, since it hides the popups directly.
void ReleaseIndicatorOverlays()
{
    std::unique_lock lock(Immortal<LiveOverlays>().mutex);
    // Works on a copy so that the lock is released before the popups are hidden. The mutex is not
    // recursive and the destructor's job takes it too, so holding it here could block if hiding a
    // popup led there. The copied pointers keep the slots alive meanwhile.
    auto const slots = Immortal<LiveOverlays>().slots;
    lock.unlock();

    for (auto const& slot : slots)
        slot->HidePopup();
}

} // namespace kivworkspace::scripting
