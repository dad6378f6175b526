#include <QApplication>
#include <gtest/gtest.h>

// The About box tests need a running application for their widgets and events.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
