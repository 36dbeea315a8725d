// The scenes "0-Splash" and "0-Registration": their builders and their entries in the scene table.
#pragma once

#include <string>

namespace kq {

struct RegistrationScenes {
    // The service's base address the splash gives the client it creates ("api/auth/" at the end).
    static inline std::string serverBase = "http://127.0.0.1:8080/api/auth/";
    static void BuildSplash();
    static void BuildRegistration();
    // Adds both scenes to the scene table (the splash first).
    static void Register();
};

}  // namespace kq
