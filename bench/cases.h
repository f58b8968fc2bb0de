// The controls the benchmark knows how to build, and how to change a state on each.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ControlCase
{
    QString type;
    // Property bindings of one instance; `index` is the instance's number.
    QString properties;
    // A binding that follows `root.flip`: the state the toggle frame changes on every instance.
    QString toggle;
    // Not an item (popups, groups): the instance sits inside a plain Item.
    bool wrapped = false;
    // QML in the scene's root beside the instances: what they all share, reached by its id
    // (the tree view of tree rows). It is in the scene without instances too, so it counts
    // for none of them.
    QString scene = {};
};

const QList<ControlCase> &controlCases();
const ControlCase *findCase(const QString &type);

// A scene measured as a whole: frames of running animations, popups opened and closed, typing,
// opening and scrolling a list. Skipped while the style lacks one of the controls it needs.
struct ScenarioCase
{
    enum Kind {
        // Frames of animations that run on their own: CPU time per frame.
        Frames,
        // The item named "subject" is a popup: opened and closed a few times.
        PopupCycle,
        // The item named "subject" takes typed characters: time per character to its frame.
        Typing,
        // The item named "subject" is a popup or has one ("popup"): opened, then its list
        // scrolled frame by frame.
        OpenAndScroll,
        // A window with one of each control that stands in a window, made in a process that
        // has made nothing yet: from loading the scene (and with it the style's modules) to
        // its first frame. The benchmark builds the source itself, from controlCases().
        Startup,
    };
    QString name;
    QString description;
    QStringList needs;
    Kind kind;
    // QML inside the scene's root item (id root, 1200 by 900, in a window).
    QString source;
};

const QList<ScenarioCase> &scenarioCases();
const ScenarioCase *findScenario(const QString &name);
