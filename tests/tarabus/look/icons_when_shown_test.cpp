// Icons that are made the first time they are shown: the menus' pictures and
// the extension buttons' icons of the program's style.
#include "tarabus/look/icon_made_when_shown.h"
#include "tarabus/look/program_pictures.h"
#include "tarabus/look/program_style.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

QImage imageOf(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage painted(const QIcon& icon) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

} // namespace

class IconsWhenShownTest : public QObject {
    Q_OBJECT

private slots:
    // Laying an icon out asks only its size; painting it or asking for its
    // picture makes it, once, and gives what the icon made gives.
    void anIconIsMadeOnceWhenFirstShown() {
        int made = 0;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const QIcon icon = tarabus::iconMadeWhenShown(
            [&] {
                ++made;
                return QIcon(red);
            },
            QSize(16, 16));
        QCOMPARE(icon.actualSize(QSize(64, 64)), QSize(16, 16));
        QCOMPARE(icon.actualSize(QSize(8, 8)), QSize(8, 8));
        QCOMPARE(made, 0);
        QCOMPARE(painted(icon).pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(imageOf(icon), imageOf(QIcon(red)));
        QCOMPARE(made, 1);
        const QIcon copy = icon;
        QCOMPARE(imageOf(copy), imageOf(QIcon(red)));
        QCOMPARE(made, 1);
    }

    // Disabled menu items get the style's greyed look of the picture.
    void aDisabledIconLooksAsTheMadeOneDoes() {
        const QIcon picture = tarabus::program_pictures::about();
        const QIcon drawn(picture.pixmap(QSize(16, 16)));
        QCOMPARE(picture.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
                 drawn.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    }

    // The menu bar's extension button shows the base style's icon; every
    // other standard icon comes from the base style as it is.
    void theStyleGivesTheBaseStylesIcons() {
        tarabus::ProgramStyle programStyle(QStringLiteral("Fusion"));
        const QStyle& style = programStyle;
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const auto icon :
             {QStyle::SP_ToolBarHorizontalExtensionButton,
              QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
            QCOMPARE(imageOf(style.standardIcon(icon)), imageOf(fusion->standardIcon(icon)));
        }
    }
};

QTEST_MAIN(IconsWhenShownTest)
#include "icons_when_shown_test.moc"
