// Developer scene component: downloads a JSON document and shows its "country" in upper case.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kq {

class DataLoader : public Behaviour {
  public:
    std::string JsonDataString = R"({"country":"United Arab Emirates"})";
    std::string OriginalJsonSite;
    Ref<Text> CountryName;

    void Start() override;

  private:
    Routine Load();
};

}  // namespace kq
