#include <QTest>
class TestVirtualFootswitch : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_GUILESS_MAIN(TestVirtualFootswitch)
#include "tst_virtualfootswitch.moc"
