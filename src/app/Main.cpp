#include <cstdlib>
#include <iostream>

#include "app/AppTypes.h"
#include "app/ApplicationMgr.h"
#include "engine/Application.h"
#include "engine/system/DataFolderLock.h"

int main() {
    using namespace Zeb;
    try {
        const DataFolderLock lock(ProgressLocations());
        RegisterAllTypes();
        Application::Run("Icon/WindowIcon", LoadFirstScene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
