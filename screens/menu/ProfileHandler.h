// The profile panel: three tabs (recent activity, insights, the profile settings), opened from
// the header's avatar, always on recent activity.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace kq {

class RecentActivityHandler;
class ProfileInsightsHandler;
class ProfileSettingsHandler;

class ProfileHandler : public Behaviour {
  public:
    Ref<Text> RecentActivity_Text, Insights_Text, Settings_Text;  // each with a child "dot"
    Ref<Text> profileText;
    Color selectedColor{0.38f, 0.25f, 0.82f, 1}, unselectedColor{0.45f, 0.44f, 0.55f, 1};
    Ref<RecentActivityHandler> recentActivityHandler;
    Ref<ProfileInsightsHandler> profileInsightsHandler;
    Ref<ProfileSettingsHandler> profileSettingsHandler;
    std::string selectedTab;

    void Start() override;
    // Each time the panel is shown.
    void OpenPanel();
    void ClickToButton(const std::string& tab);
    void ClickToBack();
    void Set_RecentActivity_Data();
    void Set_Insights_Data();
    void SetAllTexts();
};

}  // namespace kq
