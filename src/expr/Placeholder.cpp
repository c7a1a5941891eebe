// Replaced as the expression sources arrive.
