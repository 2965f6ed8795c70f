// Felgrin mails Tarabus's error log to the author. Tarabus starts it with its
// program folder as the only parameter.
#include "curl_library.h"
#include "mail_endpoints.h"
#include "qt_message_boxes.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const felgrin::CurlLibrary curl;
    QApplication application(argc, argv);
    const auto endpoints =
        felgrin::loadMailEndpoints(QCoreApplication::applicationDirPath() + "/felgrin.ini");
    felgrin::QtMessageBoxes boxes;
    felgrin::TForm1 form(endpoints, boxes);
    if (!form.FormCreate(QCoreApplication::arguments())) {
        return 0;
    }
    form.show();
    return QApplication::exec();
}
