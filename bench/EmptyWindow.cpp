#include <QApplication>
#include <QWidget>

/// The least that a Qt Widgets program can be: what the two programs' start is compared with.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
