// OColorUtils in QML: one instance per engine, the methods it registers, and that each
// forwards to the colour library.
#include <ocolorutils.h>
#include <ocolorutilssingleton.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

// Has the given engine load a small QML document whose property holds the singleton, then reads
// that property back as a plain QObject. The wrapper object dies on return, but the pointer stays
// usable as long as the engine lives. If creation fails, for instance because the import path
// lacks the module, it logs the component's errors and returns null.
QObject *singletonOf(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nimport org.orvik.coravel.impl\nQtObject { property QtObject utils: OColorUtils }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    return object->property("utils").value<QObject *>();
}

} // namespace

class TestOColorUtilsSingleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredMethods()
    {
        // The shorter forms of the methods with defaults are overloads of their own.
        const QStringList expected
            = { "hue(QColor)", "chroma(QColor)", "luma(QColor)", "hcyColor(double,double,double,double)",
                  "hcyColor(double,double,double)", "contrastRatio(QColor,QColor)", "lighten(QColor,double,double)",
                  "lighten(QColor,double)", "lighten(QColor)", "darken(QColor,double,double)", "darken(QColor,double)",
                  "darken(QColor)", "shade(QColor,double,double)", "shade(QColor,double)", "tint(QColor,QColor,double)",
                  "tint(QColor,QColor)", "mix(QColor,QColor,double)", "mix(QColor,QColor)" };
        const QMetaObject &meta = OColorUtilsSingleton::staticMetaObject;
        QStringList methods;
        // Starting at methodOffset() skips what QObject itself contributes, such as deleteLater().
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            QCOMPARE(meta.method(i).methodType(), QMetaMethod::Method);
            methods.append(QString::fromLatin1(meta.method(i).methodSignature()));
        }
        // The list comparison is order-sensitive, so moving a declaration in the class breaks it
        // just as adding or removing one does.
        QCOMPARE(methods, expected);
        // propertyCount() includes inherited properties, so equality with the offset means the
        // class adds none.
        QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    }

    void oneInstancePerEngine()
    {
        // Held by pointer so that it can be destroyed mid-test while the second engine is still
        // running.
        auto first = std::make_unique<QQmlEngine>();
        first->addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        QQmlEngine second;
        second.addImportPath(QStringLiteral(CORAVEL_QML_DIR));
        // QPointer turns null when its object is destroyed, which the check after the reset relies
        // on.
        const QPointer<QObject> a = singletonOf(*first);
        QObject *b = singletonOf(second);
        // The cast yields null for a null pointer too, so a failed load stops the test here,
        // before a is dereferenced.
        QVERIFY(qobject_cast<OColorUtilsSingleton *>(a));
        QVERIFY(qobject_cast<OColorUtilsSingleton *>(b));
        QVERIFY(a != b);
        QCOMPARE(singletonOf(*first), a.data());
        QCOMPARE(a->parent(), nullptr);
        // The engine owns its instance and takes it along; the other engine keeps its own.
        first.reset();
        QVERIFY(a.isNull());
        QCOMPARE(singletonOf(second), b);
    }

    void forwards()
    {
        // Built directly, without an engine; being const, it also requires the methods called here
        // to be const.
        const OColorUtilsSingleton utils;
        const QColor a(61, 174, 233, 200);
        const QColor b(246, 116, 0);
        QCOMPARE(utils.hue(a), OColorUtils::hue(a));
        QCOMPARE(utils.chroma(a), OColorUtils::chroma(a));
        QCOMPARE(utils.luma(a), OColorUtils::luma(a));
        QCOMPARE(utils.hcyColor(0.3, 0.2, 0.4, 0.5), OColorUtils::hcyColor(0.3, 0.2, 0.4, 0.5));
        QCOMPARE(utils.contrastRatio(a, b), OColorUtils::contrastRatio(a, b));
        QCOMPARE(utils.lighten(a, 0.2, 0.7), OColorUtils::lighten(a, 0.2, 0.7));
        QCOMPARE(utils.darken(a, 0.2, 1.5), OColorUtils::darken(a, 0.2, 1.5));
        QCOMPARE(utils.shade(a, 0.1, 0.05), OColorUtils::shade(a, 0.1, 0.05));
        QCOMPARE(utils.tint(a, b, 0.6), OColorUtils::tint(a, b, 0.6));
        QCOMPARE(utils.mix(a, b, 0.25), OColorUtils::mix(a, b, 0.25));
    }
};

// Supplies the application object that the QML engines need before any test runs.
QTEST_MAIN(TestOColorUtilsSingleton)
#include "tst_ocolorutilssingleton.moc"
