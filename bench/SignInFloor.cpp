// The floor of the start-up and memory figures: the least a program needs to
// show the sign-in view's kind of window, the same size, with the standard
// widgets it shows (a logo label, a list, two line edits, a check box,
// buttons), and, once the window is shown, a joystick watched as the least
// program would: SDL's library loaded and its joystick subsystem started,
// since the joystick's button 8 signs in. Like the controller, the floor loads
// SDL at run time rather than linking it, so neither starts with it. A
// controller must be able to reach its robot: the floor starts with the
// network libraries the controller links, though it uses nothing of them.
#include <SDL.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("QuorvelBot"));
    window.setFixedSize(240, 430);
    const auto place = [&window](QWidget *widget, QRect bounds) { widget->setParent(&window), widget->setGeometry(bounds); };
    place(new QLabel(QStringLiteral("QuorvelBot")), {8, 10, 217, 101});
    place(new QLabel(QStringLiteral("Version: 3.2")), {15, 111, 100, 14});
    auto *list = new QListWidget;
    list->addItem(QStringLiteral("Simulator (Other)"));
    place(list, {10, 131, 215, 99});
    place(new QPushButton(QStringLiteral("Add")), {10, 235, 60, 25});
    place(new QPushButton(QStringLiteral("Delete")), {80, 235, 60, 25});
    place(new QLineEdit(QStringLiteral("Username")), {10, 270, 215, 21});
    place(new QLineEdit(QStringLiteral("********")), {10, 300, 215, 21});
    place(new QCheckBox(QStringLiteral("Remember Me")), {10, 330, 120, 17});
    place(new QPushButton(QStringLiteral("Sign In")), {140, 340, 85, 28});
    place(new QPushButton(QStringLiteral("Help")), {10, 350, 60, 25});
    window.show();
    QTimer::singleShot(0, [] {
        QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        if (auto init = reinterpret_cast<decltype(&SDL_InitSubSystem)>(sdl.resolve("SDL_InitSubSystem")))
            init(SDL_INIT_JOYSTICK);
    });
    return app.exec();
}
