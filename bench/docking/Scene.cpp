/*
 * Holds the window and content widgets that both docking systems share, and measures what a step
 * did to them. Each widget notes that it was painted; `TakeEffect` compares its place with the
 * previous one and resets both records.
 */
#include "Scene.h"

#include <utility>

namespace bench {

namespace {

constexpr QRect kWindowRect(100, 100, 1920, 1080);

} // namespace

class Scene::Content final : public QWidget
{
public:
    /// Empty when out of sight. `QDockWidget` parks a back tab outside the window.
    QRect GetPlace() const
    {
        return isVisible() ? QRect(mapTo(window(), QPoint()), size()) & window()->rect() : QRect();
    }

    QRect lastPlace;
    bool painted = false;

private:
    void paintEvent(QPaintEvent*) override { painted = true; }
};

Scene::Scene(Arrangement const& arrangement) : mArrangement(arrangement), mContents(arrangement.PanelCount())
{
    mWindow.setGeometry(kWindowRect);
}

Scene::~Scene() = default;

QString Scene::PanelName(int panel)
{
    return QStringLiteral("P%1").arg(panel);
}

QWidget* Scene::MakeContent(int panel)
{
    // The scene keeps a plain pointer for measuring; the caller must give the widget a parent that
    // owns it.
    return mContents[panel] = new Content;
}

QPoint Scene::FindRootBar() const
{
    int const half = mArrangement.groupCount / 2;
    // The last group of the left half and the first of the right half both touch the root bar:
    // with 8 groups, 3 and 4.
    QRect const left = mContents[mArrangement.FrontPanel(half - 1)]->GetPlace();
    QRect const right = mContents[mArrangement.FrontPanel(half)]->GetPlace();
    return {(left.x() + left.width() + right.x()) / 2, right.center().y()};
}

StepEffect Scene::TakeEffect()
{
    StepEffect effect;
    for (Content* const content : mContents)
    {
        QRect const place = content->GetPlace();
        // Done for hidden panels too, so a panel that comes back into sight counts as moved, and
        // as stale unless it was painted.
        QRect const lastPlace = std::exchange(content->lastPlace, place);
        bool const painted = std::exchange(content->painted, false);
        if (place.isEmpty())
            continue;

        ++effect.inSight;
        effect.moved += place != lastPlace;
        effect.painted += painted;
        effect.stale += place.size() != lastPlace.size() && !painted;
    }
    return effect;
}

} // namespace bench
