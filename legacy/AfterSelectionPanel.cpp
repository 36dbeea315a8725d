// What follows the first panels' choices.
#include "legacy/AfterSelectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"

namespace kq {

void AfterSelectionPanel::OnEnable() {
    if (PlayerPrefs::GetInt("GameFirstStart") == 0) return;
    if (Transform* first = transform()->parent()) first->gameObject()->SetActive(false);
}

}  // namespace kq
