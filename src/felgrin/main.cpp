// Felgrin mails Tarabus's error log to the author. Tarabus starts it with its
// program folder as the only parameter.
#include "felgrin/curl_library.h"
#include "felgrin/mail_endpoints.h"
#include "felgrin/qt_message_boxes.h"
#include "felgrin/tform1.h"
#include "program_icon/program_icon.h"
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    const felgrin::CurlLibrary curl;
    QApplication application(argc, argv);
    qt_czech::installTranslation(application);
    application.setWindowIcon(QIcon(program_icon::picture()));
    const auto endpoints =
        felgrin::loadMailEndpoints(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   QLatin1String(felgrin::mailSettingsFileName));
    felgrin::QtMessageBoxes boxes;
    felgrin::TForm1 form(endpoints, boxes);
    if (!form.FormCreate(QCoreApplication::arguments())) {
        return 0;
    }
    form.show();
    return QApplication::exec();
}
