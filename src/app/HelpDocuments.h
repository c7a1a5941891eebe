#pragma once
// The help documents, their open arguments and the named destination of every dialog's
// Help button. The arguments are Adobe Reader's; they are handed to the configured
// reader as they are.

#include <string>
#include <string_view>

namespace kvo {

inline constexpr const char* DialogHelpDocument = "HelpKVODialogs.pdf";
inline constexpr const char* SpecialTopicsHelpDocument = "HelpKVOST.pdf";
inline constexpr const char* TutorialHelpDocument = "HelpKVOTut.pdf";

inline constexpr const char* BookmarksArgument = "/A pagemode=bookmarks";
inline constexpr const char* TutorialArgument = "/A nameddest=TutorialStart";

struct THelpRequest {
  std::string Document;  // file name in the program directory
  std::string Argument;  // open argument for the reader
  friend bool operator==(const THelpRequest&, const THelpRequest&) = default;
};

// Help > "Dialog Box Help...", "Special Topics Help...", "Tutorial for New Users...".
THelpRequest DialogBoxesHelp();
THelpRequest SpecialTopicsHelp();
THelpRequest TutorialHelp();

// A dialog's Help button: the dialog document at the dialog's destination.
THelpRequest DialogHelp(std::string_view destination);

// Named destinations in the dialog document, one per dialog with a Help button.
namespace HelpDestination {
inline constexpr const char* DecimalAnalysis = "DecimalAnalysis";            // TDecimalAnalysisForm
inline constexpr const char* FormulaEditor = "FormulaEditor";                // TFormulaEditorForm
inline constexpr const char* AutomaticBounds = "AutomaticBounds";            // TAutomaticBoundsForm
inline constexpr const char* PointLabelsPosition = "PointLabelsPosition";    // TPointPlacementDialog
inline constexpr const char* LineColors = "LineColors";                      // TLineColorsDlg
inline constexpr const char* ObjectiveFunctionTable = "ObjectiveFunctionTable";  // TTableOfValues
inline constexpr const char* FillColors = "FillColors";                      // TBrushPropertiesDlg
inline constexpr const char* WorldGraph = "WorldGraph";                      // TWorldGraphDomainDlg
inline constexpr const char* CopyBitmapClipboard = "CopyBitmapClipboard";    // TCopyGraphBitmapDlg
inline constexpr const char* GraphPrint = "GraphPrint";                      // TPrintGraphDlg
inline constexpr const char* NumericFormats = "NumericFormats";              // TFloatingPointDlg
inline constexpr const char* TwoPointLineSlope = "2PointLineSlope";          // TTwoPointForm
inline constexpr const char* EditConstraints = "EditConstraints";            // TConstraintsForm
inline constexpr const char* DrawingExtras = "DrawingExtras";                // TDrawingOptionsForm
inline constexpr const char* SetExactWindowSize = "SetExactWindowSize";      // TSetWindowSizeForm
}  // namespace HelpDestination

}  // namespace kvo
