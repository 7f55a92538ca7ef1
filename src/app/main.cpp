#include <QApplication>

#include <cstdio>
#include <new>

#include "app/start_up.h"
#include "app/zarn_app.h"
#include "catalogue/program_folder.h"

int main(int argc, char** argv) {
    try {
        QApplication application(argc, argv);
        if (!zarn::LoadNameFile(zarn::ProgramFolder())) return 1;

        zarn::CZarnApp app;
        if (!app.InitInstance()) return 1;
        return application.exec();
    } catch (const std::bad_alloc&) {
        // Ends with a message and a status rather than an abort.
        std::fputs("zarn: out of memory\n", stderr);
        return 1;
    }
}
