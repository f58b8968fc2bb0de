#include "iconlabellayout.h"

#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// On its own, away from the other suites: once any engine of the process has loaded the
// framework, every engine can import it.
class tst_IconLabelGlide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Without the framework the label moves at once, and the lookup that failed is not made
    // again for every move.
    void withoutFramework()
    {
        QQmlEngine engine;
        engine.setImportPathList({ QLibraryInfo::path(QLibraryInfo::QmlImportsPath) });
        {
            QQmlComponent probe(&engine);
            probe.setData("import QtQml\nimport org.orvik.tesra\nQtObject {}\n",
                QUrl::fromLocalFile(QStringLiteral("/probe.qml")));
            // Installed into Qt's own directory, the framework is always there.
            if (probe.isReady())
                QSKIP("The framework is installed with Qt's own modules.");
        }
        QQmlComponent buttonComponent(&engine);
        buttonComponent.setData("import QtQuick.Templates as T\nT.AbstractButton { text: \"Save\" }\n",
            QUrl::fromLocalFile(QStringLiteral("/button.qml")));
        QVERIFY2(buttonComponent.isReady(), qPrintable(buttonComponent.errorString()));
        std::unique_ptr<QObject> object(buttonComponent.create());
        auto *button = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(button);

        // Only a label in a window glides.
        QQuickWindow window;
        button->setParentItem(window.contentItem());

        // The button's own child, so that the layout's label is its plain Text.
        auto *layout = new IconLabelLayout;
        QQmlEngine::setContextForObject(layout, engine.rootContext());
        QQmlParserStatus *status = layout;
        status->classBegin();
        layout->setParent(button);
        layout->setParentItem(button);
        layout->setSize(QSizeF(200, 30));
        status->componentComplete();
        const QList<QQuickItem *> labels = layout->findChildren<QQuickItem *>(QStringLiteral("labelItem"));
        QCOMPARE(labels.size(), 1);
        QQuickItem *label = labels.first();

        const QString name = QStringLiteral("_coravel_iconLabelGlide");
        for (const char *text : { "Save all", "Save", "Save as" }) {
            const qreal before = label->x();
            object->setProperty("text", QString::fromLatin1(text));
            QVERIFY(layout->labelRect().x() != before);
            QCOMPARE(label->x(), layout->labelRect().x());
            QCOMPARE(engine.findChildren<QObject *>(name, Qt::FindDirectChildrenOnly).size(), 1);
        }
    }
};

QTEST_MAIN(tst_IconLabelGlide)
#include "tst_iconlabelglide.moc"
