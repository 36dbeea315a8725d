// The fish game's keypad: digits, back-space, erase and Enter, on screen and on the keyboard.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class Text;
class FishGameManager;

class FishUIController : public Behaviour {
  public:
    Ref<Text> inputText;  // scene
    bool enterBool = false;
    int textLength = 0;
    Ref<FishGameManager> fishGameManager;  // scene
    AudioClipPtr buttonPressClip;          // scene

    void Awake() override;
    void OnEnable() override;
    void Update() override;  // keyboard digits, back-space and Enter reach the keypad too

    void Digit(int d);
    void Button0() { Digit(0); }
    void Button1() { Digit(1); }
    void Button2() { Digit(2); }
    void Button3() { Digit(3); }
    void Button4() { Digit(4); }
    void Button5() { Digit(5); }
    void Button6() { Digit(6); }
    void Button7() { Digit(7); }
    void Button8() { Digit(8); }
    void Button9() { Digit(9); }
    void BackSpace();
    void Erase();
    void EnterButton();

  private:
    std::string Entry() const;
    void SetEntry(const std::string& text);
};

}  // namespace kq
