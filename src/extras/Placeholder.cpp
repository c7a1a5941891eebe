// Replaced as the extras sources arrive.
