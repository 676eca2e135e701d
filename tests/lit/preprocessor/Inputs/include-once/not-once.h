#pragma once extra
not_once_h
