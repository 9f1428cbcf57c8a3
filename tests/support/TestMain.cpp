#include "support/TestSupport.h"

#include <QApplication>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    test::isolateProcess();
    // Test programs run side by side; a pool of rendering threads in each would only get in the way.
    qputenv("LP_NUM_THREADS", "1");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
