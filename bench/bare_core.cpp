// The floor for a command's start-up: a bare program on Qt Core alone, which makes
// its application object, prints one line and ends, as `tessaron --version` does.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::puts("bare 1.0");
    return 0;
}
