// The plugin libraries of both modules: their metadata, and one plugin object per process.
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QtTest>

// Looks at each library twice: first at the metadata, which can be read without running the
// plugin's code, then at the exported entry points of the loaded library.
class PluginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plugin_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("uri");
        const QString dir = QStringLiteral(CORAVEL_QML_DIR);
        QTest::newRow("impl") << dir
                + QStringLiteral("/org/orvik/coravel/impl/libqml_org_orvik_coravel_impl_CoravelImpl.so")
                              << QStringLiteral("org_orvik_coravel_implPlugin")
                              << QStringLiteral("org.orvik.coravel.impl");
        QTest::newRow("style") << dir + QStringLiteral("/org/orvik/coravel/libqml_org_orvik_coravel_CoravelStyle.so")
                               << QStringLiteral("org_orvik_coravelPlugin") << QStringLiteral("org.orvik.coravel");
    }

    void plugin()
    {
        QFETCH(QString, path);
        QFETCH(QString, className);
        QFETCH(QString, uri);

        QPluginLoader loader(path);
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
            QStringLiteral("org.qt-project.Qt.QQmlEngineExtensionInterface"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), className);
        // The array must hold exactly this one module name; an additional entry fails the
        // comparison.
        QCOMPARE(metaData.value(QStringLiteral("uri")).toArray(), QJsonArray({ uri }));

        QLibrary library(path);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        using Instance = QObject *(*)();
        // QLibrary resolves by bare symbol name and knows no type, so the cast must match the
        // signature of Qt's exported function: no arguments, a QObject pointer returned.
        auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
        QVERIFY(instance);
        QObject *first = instance();
        QVERIFY(first);
        QCOMPARE(first->metaObject()->className(), qPrintable(className));
        // A second call must return the same object, not a new one, which is what gives one plugin
        // object per process.
        QCOMPARE(instance(), first);
        QVERIFY(library.resolve("qt_plugin_query_metadata_v2"));
    }
};

QTEST_MAIN(PluginTest)
#include "tst_plugins.moc"
