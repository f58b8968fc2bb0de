// ShadowedRectangle on the hardware scene graph. Nothing can be shown headless, but the null
// graphics backend runs the scene graph all the same, so the node the item builds can be read:
// it must carry exactly the mesh that the pixel tests rasterise.
#include "shadowedrectangle.h"
#include "shadowshape.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// Keeps what the item handed to the scene graph; the node itself belongs to the scene graph.
class Probe : public TesraShadowedRectangle
{
public:
    // Kept as a bare address to compare, never to dereference. It is null after a pass in which
    // the item returned no node.
    const void *node = nullptr;
    int updates = 0;
    bool vertexColored = false;
    int drawingMode = -1;
    int indexType = -1;
    QList<QSGGeometry::ColoredPoint2D> vertices;
    QList<quint16> indices;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        // Counts calls, including those that return no node. Qt Quick makes them while the GUI
        // thread is blocked, so tests may read these plain members between frames.
        ++updates;
        QSGNode *result = TesraShadowedRectangle::updatePaintNode(oldNode, data);
        node = result;
        // Emptied before the type check, so a null result does not leave the previous frame's mesh
        // behind. drawingMode and indexType do keep their old values then.
        vertices.clear();
        indices.clear();
        vertexColored = false;
        if (result && result->type() == QSGNode::GeometryNodeType) {
            auto *geometryNode = static_cast<QSGGeometryNode *>(result);
            vertexColored = dynamic_cast<QSGVertexColorMaterial *>(geometryNode->material()) != nullptr;
            const QSGGeometry *geometry = geometryNode->geometry();
            drawingMode = geometry->drawingMode();
            indexType = geometry->indexType();
            const auto *v = geometry->vertexDataAsColoredPoint2D();
            // Copied out, because the geometry's memory belongs to the node and may be refilled or
            // freed by a later frame.
            vertices = QList<QSGGeometry::ColoredPoint2D>(v, v + geometry->vertexCount());
            if (indexType == QSGGeometry::UnsignedShortType) {
                const quint16 *i = geometry->indexDataAsUShort();
                indices = QList<quint16>(i, i + geometry->indexCount());
            }
        }
        return result;
    }
};

} // namespace

class TestShadowedRectangleRhi : public QObject
{
    Q_OBJECT

private:
    QQuickWindow *m_window = nullptr;
    Probe *m_probe = nullptr;

    // A frame of the window itself: grabbing would build and tear down a scene graph of its own.
    bool render()
    {
        // update() only schedules a frame. It is drawn once wait() runs the event loop, by which
        // time the spy is listening. The result is false if no frame comes within two seconds.
        m_window->update();
        QSignalSpy frames(m_window, &QQuickWindow::afterRendering);
        return frames.wait(2000);
    }

private Q_SLOTS:
    void init()
    {
        // The pattern matches any text, so a single warning from Qt or QML fails the running test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_window = new QQuickWindow;
        m_window->resize(200, 200);
        m_probe = new Probe;
        m_probe->setParent(m_window->contentItem()); // owned, so it goes with the window
        // The visual parent is separate from the QObject parent: without it the item would be
        // owned but not drawn.
        m_probe->setParentItem(m_window->contentItem());
        m_probe->setPosition(QPointF(20, 20));
        m_probe->setSize(QSizeF(60, 40));
        m_probe->setColor(Qt::red);
        m_probe->setRadius(8);
        // One square corner against a radius of 8, and a shadow moved down by 2, make the shape
        // lopsided, so swapped corners or a flipped axis would alter the mesh.
        m_probe->corners()->setBottomLeftRadius(0);
        m_probe->border()->setWidth(2);
        m_probe->border()->setColor(Qt::blue);
        m_probe->shadow()->setSize(6);
        m_probe->shadow()->setYOffset(2);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // An exposed window need not have painted the item yet, and tests read the probe straight
        // away.
        QTRY_VERIFY(m_probe->updates > 0);
    }

    void cleanup()
    {
        // Takes the probe along as a child of the content item, so m_probe must not be used again
        // before the next init().
        delete m_window;
        m_window = nullptr;
    }

    void usesTheHardwarePath() { QCOMPARE(m_window->rendererInterface()->graphicsApi(), QSGRendererInterface::Null); }

    // One vertex-coloured node holding the mesh of the shared shape, indices in range.
    void buildsTheMesh()
    {
        QVERIFY(m_probe->node);
        QVERIFY(m_probe->vertexColored);
        QCOMPARE(m_probe->drawingMode, int(QSGGeometry::DrawTriangles));
        QCOMPARE(m_probe->indexType, int(QSGGeometry::UnsignedShortType));

        // The expected mesh comes from the item's own input and the window's pixel ratio, so this
        // checks what reaches the node, not whether the mesh itself is right.
        const Tesra::ShadowedShape shape = Tesra::computeShape(m_probe->input());
        const Tesra::ShadowedMesh mesh = Tesra::buildMesh(shape, m_window->effectiveDevicePixelRatio());
        QVERIFY(!mesh.vertices.isEmpty());
        QCOMPARE(m_probe->vertices.size(), mesh.vertices.size());
        QCOMPARE(m_probe->indices, mesh.indices);
        QCOMPARE(m_probe->indices.size() % 3, 0);
        // Comparing bytes relies on both vertex types having the same layout: two floats and four
        // colour bytes, 12 bytes without padding. The sizes were compared above, so neither buffer
        // is overrun.
        QVERIFY(std::memcmp(m_probe->vertices.constData(), mesh.vertices.constData(),
                    mesh.vertices.size() * sizeof(QSGGeometry::ColoredPoint2D))
            == 0);
        for (const quint16 index : std::as_const(m_probe->indices))
            QVERIFY(index < m_probe->vertices.size());
        for (const auto &v : std::as_const(m_probe->vertices))
            QVERIFY(shape.bounds.contains(QPointF(v.x, v.y)));
    }

    // A change refills the same node, and nothing else asks for one.
    void reusesItsNode()
    {
        const void *first = m_probe->node;
        QVERIFY(first);
        const int updates = m_probe->updates;
        // Moving the item changes only its transform, so a frame is drawn but the count must stay
        // the same.
        m_probe->setPosition(QPointF(30, 30));
        QVERIFY(render());
        QCOMPARE(m_probe->updates, updates);
        m_probe->setColor(Qt::green);
        QVERIFY(render());
        QCOMPARE(m_probe->updates, updates + 1);
        QCOMPARE(m_probe->node, first);
        const auto &vertices = m_probe->vertices;
        // Green must arrive as (0, 255, 0), and no pure red vertex may remain from the old fill.
        // The blue border matches neither test.
        QVERIFY(std::any_of(vertices.begin(), vertices.end(), [](const auto &v) { return v.g == 255 && v.r == 0; }));
        QVERIFY(std::none_of(vertices.begin(), vertices.end(), [](const auto &v) { return v.r == 255 && v.g == 0; }));
    }

    void noNodeWhenNothingShows_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("zero size") << 0;
        QTest::newRow("all transparent") << 1;
    }

    void noNodeWhenNothingShows()
    {
        QFETCH(int, change);
        if (change == 0) {
            m_probe->setSize(QSizeF(0, 0));
        } else {
            // Fill, border and shadow are cleared one by one, as init() set up all three.
            m_probe->setColor(Qt::transparent);
            m_probe->border()->setColor(Qt::transparent);
            m_probe->shadow()->setColor(Qt::transparent);
        }
        QVERIFY(render());
        QCOMPARE(m_probe->node, nullptr);
    }
};

int main(int argc, char **argv)
{
    // Qt warns when this variable is missing, so it is set before the application object exists.
    // The user id keeps the directories of different users apart, and only the owner gets access.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/coravel-runtime-%1").arg(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
    // The hardware scene graph without hardware.
    QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    // The backend and the graphics API have to be chosen before the first window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Null);
    QGuiApplication app(argc, argv);
    TestShadowedRectangleRhi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shadowedrectangle_rhi.moc"
