
  #  include "nowhere.h"
