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
    // CTest lists the cases before it runs them; listing needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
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
