#include "fuzzinput.h"

#include <QGuiApplication>

void fuzzInitApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the targets report is a crash or a sanitizer finding; Qt's warnings about the odd
    // values they are fed are expected and would only flood the log.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // Never destroyed: objects the targets keep for the whole run must not outlive it.
    new QGuiApplication(*argc, *argv);
}
