// Entry point of the kivoquest program.
#include "app/Program.h"
#include "app/SceneTable.h"

int main(int argc, char** argv) {
    return kq::app::RunProgram(argc, argv, kq::app::RegisterScenes);
}
