// Scale factors chosen before the application object exists, for one and for several monitors.

#include <QTest>

#include "scaleRules.h"
#include "testSupport.h"

namespace {

// Compares the scale factors computed by two free functions with tables of expected texts.
// singleScreenScaleFactor takes only a screen width, while multiScreenScaleFactor takes a list of
// monitors, each with its full area and its work area, and may return no value. Factors are
// compared as text, so "1" from the first and "1.0" from the second are different results.
MonitorGeometry monitor(int width, int height, int workWidth, int workHeight) {
    return {QRect(0, 0, width, height), QRect(0, 0, workWidth, workHeight)};
}

}  // namespace

// Lets a vector of monitors be a test column: addColumn and QFETCH need it as a known meta type,
// and the declaration must come before their first use.
Q_DECLARE_METATYPE(QVector<MonitorGeometry>)

class ScaleRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void singleScreenFactor_data();
    void singleScreenFactor();
    void multiScreenFactor_data();
    void multiScreenFactor();
};

// The widths stand in pairs on both sides of each limit, and a limit itself belongs to the lower
// step: 1280 still gives 0.5 and 1281 gives 0.7.
void ScaleRulesTest::singleScreenFactor_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("factor");
    QTest::newRow("800") << 800 << "0.5";
    QTest::newRow("1280") << 1280 << "0.5";
    QTest::newRow("1281") << 1281 << "0.7";
    QTest::newRow("1463") << 1463 << "0.7";
    QTest::newRow("1464") << 1464 << "0.8";
    QTest::newRow("1707") << 1707 << "0.8";
    QTest::newRow("1708") << 1708 << "1";
    QTest::newRow("1920") << 1920 << "1";
    QTest::newRow("1921") << 1921 << "1.2";
    QTest::newRow("3840") << 3840 << "1.2";
}

void ScaleRulesTest::singleScreenFactor() {
    QFETCH(int, width);
    QFETCH(QString, factor);
    QCOMPARE(singleScreenScaleFactor(width), factor);
}

void ScaleRulesTest::multiScreenFactor_data() {
    QTest::addColumn<QVector<MonitorGeometry>>("monitors");
    QTest::addColumn<QString>("factor");  // "unset": QT_SCALE_FACTOR stays unset
    QTest::newRow("two 1920x1080: none is large")
        << QVector<MonitorGeometry>{monitor(1920, 1080, 1920, 1040),
                                    monitor(1920, 1080, 1920, 1080)}
        << "unset";
    // Width alone does not make a monitor large; with a height of 1440, as in the next row, a
    // factor is set.
    QTest::newRow("2560x1440 wide but only 1080 high is not large")
        << QVector<MonitorGeometry>{monitor(2560, 1080, 2560, 1040),
                                    monitor(1920, 1080, 1920, 1040)}
        << "unset";
    QTest::newRow("2560x1440 beside 1920x1080 with a 1920x1040 work area")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400),
                                    monitor(1920, 1080, 1920, 1040)}
        << "1.4";
    // Only the second monitor's work area differs from the row above. The factor falls from 1.4 to
    // 1.0, so the work area counts and not the full size.
    QTest::newRow("2560x1440 beside a 1366x728 work area")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400), monitor(1920, 1080, 1366, 728)}
        << "1.0";
    QTest::newRow("small work area floors at 1.0")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400), monitor(1024, 768, 1024, 700)}
        << "1.0";
    // The second monitor is the same as in the 1.4 row, yet the result is 1.5, so the size of the
    // large monitor counts as well.
    QTest::newRow("3840x2160 beside 1920x1080")
        << QVector<MonitorGeometry>{monitor(3840, 2160, 3840, 2120),
                                    monitor(1920, 1080, 1920, 1040)}
        << "1.5";
    QTest::newRow("two 3840x2160") << QVector<MonitorGeometry>{monitor(3840, 2160, 3840, 2120),
                                                               monitor(3840, 2160, 3840, 2160)}
                                   << "2.1";
}

void ScaleRulesTest::multiScreenFactor() {
    QFETCH(QVector<MonitorGeometry>, monitors);
    QFETCH(QString, factor);
    const std::optional<QString> result = multiScreenScaleFactor(monitors);
    // An empty result is turned into the word "unset", so both outcomes fit in one text column.
    QCOMPARE(result.value_or(QStringLiteral("unset")), factor);
}

VVD_NATIVE_TEST_MAIN(ScaleRulesTest)

#include "tst_scaleRules.moc"
