#pragma once

#include <QStringList>

/// One step of the tutorial. Controls are named by paths of object names: "candidate/hire".
struct TutorialStep {
    /// Where the step is played: a BuildingType, and a tab of its window or 0 for its marker on the base.
    int building = 0;
    int tab = 0;
    /// The step's own control, then those that lead back to it, nearest first. Without any, the trainer just talks.
    QStringList controls = {};
    /// The button to press in the dialog that the step goes through.
    const char* dialogButton = nullptr;
    /// A field to fill in before the control is pressed.
    const char* field = nullptr;

    /// An index into the tutorial's texts, -1 for none, and how many texts the trainer goes through from there.
    int text = -1;
    int texts = 1;

    // Any of these three ends the step.
    /// The report that it waits for.
    const char* action = nullptr;
    /// The page that its control opens.
    const char* opens = nullptr;
    /// What it asks for or leads to is done already, such as in an earlier run of the game.
    bool (*done)() = nullptr;
};

const QList<TutorialStep>& tutorialSteps();

/// The name of a building's marker on the base.
QString markerOf(int building);
