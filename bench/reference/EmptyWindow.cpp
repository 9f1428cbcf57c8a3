// An empty full-screen Qt Quick window, in a program that links nothing else.

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QGuiApplication::exec();
}
