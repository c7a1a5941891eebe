/*
 * Builds help requests as pairs of document and reader argument; DialogHelp("LineColors") gives
 * "/A nameddest=LineColors".
 */
#include "app/HelpDocuments.h"

namespace kvo {

THelpRequest DialogBoxesHelp() { return {DialogHelpDocument, BookmarksArgument}; }

THelpRequest SpecialTopicsHelp() { return {SpecialTopicsHelpDocument, BookmarksArgument}; }

THelpRequest TutorialHelp() { return {TutorialHelpDocument, TutorialArgument}; }

THelpRequest DialogHelp(std::string_view destination) {
  return {DialogHelpDocument, "/A nameddest=" + std::string(destination)};
}

}  // namespace kvo
