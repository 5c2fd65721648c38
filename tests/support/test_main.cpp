#include <QApplication>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>

// One QApplication per test binary, on the offscreen platform unless the caller chose one.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    // fontconfig keeps its caches until told otherwise; releasing them keeps LeakSanitizer
    // quiet without suppressing anything else.
    FcFini();
    return result;
}
